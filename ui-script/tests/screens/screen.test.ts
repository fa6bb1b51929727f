import assert from "node:assert/strict";
import { test } from "node:test";
import type { Knob } from "../../src/runtime/catalogue";
import { Host } from "../support/host";
import { boot, knob, tuner } from "../support/tuning";

test("every preview draws", () => {
    const { script } = new Host();
    const root = script.createRenderRoot();
    const failing = script.previewFixtures.filter(({ view }) => root.render(script.shell.view(view)).failed);
    assert.equal(failing.map(({ name }) => name).join(), "");
});

test("the settings are grouped by stage in order of appearance, without the tuner's own knobs", () => {
    const flag = (stage: string, name: string, more: Partial<Knob>) => knob({ stage, name, kind: "switch", ...more });
    const { tree } = boot(
        [],
        tuner(
            knob({ stage: "time", name: "day offset", kind: "whole", value: 0, most: 364 }),
            flag("show", "clouds", { value: 0.5 }),
            flag("world", "flat", { setting: false }),
            flag("time", "paused", { value: 0.49 }),
        ),
    );
    assert.equal(
        tree.outline(tree.find("norvane.panel.scroll")?.id),
        `\
stack_view | distribution=pack | padding=20 | spacing=20
  text_field | identifier=norvane.panel.title | text=Settings | font=title2
  stack_view | identifier=norvane.panel.time | spacing=10
    text_field | identifier=norvane.panel.time.title | text=Time | font=headline
    stack_view | identifier=norvane.panel.time.day offset | spacing=2
      stack_view | identifier=norvane.panel.time.day offset.row | orientation=horizontal | distribution=fill
        text_field | identifier=norvane.panel.time.day offset.label | text=Day offset:
        spacer
        text_field | identifier=norvane.panel.time.day offset.value | text=0 | color=secondary
      slider | identifier=norvane.panel.time.day offset.slider | minimum=0 | maximum=364 | value=0 | steps=0 | @change
    check_box | identifier=norvane.panel.time.paused | title=Paused | checked=false | @change
  stack_view | identifier=norvane.panel.show | spacing=10
    text_field | identifier=norvane.panel.show.title | text=Show | font=headline
    check_box | identifier=norvane.panel.show.clouds | title=Clouds | checked=true | @change
  text_field | identifier=norvane.panel.version | text=Version 1.2.3.4 | color=secondary
  button | identifier=norvane.panel.acknowledgements | title=Acknowledgements | @press
`,
    );
});

test("a slider's text and steps suit its knob", () => {
    const cases: [knob: Partial<Knob>, text: string, steps: string][] = [
        [{ value: 1051920 }, "1050000", "0"],
        [{ value: 0.000123456 }, "0.000123", "0"],
        [{ value: 6.5, unit: "C per km" }, "6.5 C per km", "0"],
        [{ kind: "whole", value: 1234.6, most: 2000 }, "1235", "0"],
        [{ kind: "whole", value: 3, least: 1, most: 10 }, "3", "10"],
        [{ kind: "whole", value: 3, most: 19 }, "3", "20"],
        [{ kind: "whole", value: 3, most: 20 }, "3", "0"],
    ];
    const { tree } = boot(["--tuner"], tuner(...cases.map(([fields], row) => knob({ ...fields, name: `${row}` }))));
    cases.forEach(([, text, steps], row) => {
        assert.equal(tree.attribute(`norvane.tuner.world.${row}.value`, "text"), text);
        assert.equal(tree.attribute(`norvane.tuner.world.${row}.slider`, "steps"), steps);
    });
});

test("the sheet and the About window come and go, and leave nothing behind", () => {
    const host = boot([], tuner(knob({})));
    const snapshot = () => [host.tree.outline(), host.tree.elements.size];
    const before = snapshot();

    host.send("norvane.panel.acknowledgements", "press");
    host.send("application", "about");
    assert.equal(host.tree.attribute("norvane.acknowledgements.text", "resource"), "Acknowledgements");
    assert.equal(host.tree.attribute("About Norvane Staging", "visible"), "true");

    host.send("norvane.acknowledgements.close", "press");
    host.send("About Norvane Staging", "close");
    assert.deepEqual(snapshot(), before);
    assert.deepEqual(host.payloads("quit"), []);
});

test("commands reach the shell", () => {
    const cases = [
        { args: [], element: "application", event: "quit", capability: "quit" },
        { args: [], element: "Norvane Staging", event: "close", capability: "quit" },
        { args: ["--tuner"], element: "application", event: "quit", capability: "quit" },
        { args: ["--tuner"], element: "Norvane Staging Tuner", event: "close", capability: "quit" },
        { args: ["--tuner"], element: "norvane.tuner.restart", event: "press", capability: "norvaneRestart" },
    ] as const;
    for (const { args, element, event, capability } of cases) {
        const host = boot([...args], tuner());
        host.send(element, event);
        assert.deepEqual(host.payloads(capability), [{}], `${event} on ${element}`);
    }
});
