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

test("the main screen, with an error toast that offers an action and the sheet open, is drawn whole", () => {
    const host = boot([], tuner(knob({})));
    host.script.addActivity("The update could not be checked.", {
        level: "error",
        action: { title: "Try Again", run: () => {} },
    });
    host.settle();
    host.send("norvane.panel.acknowledgements", "press");
    assert.equal(
        host.tree.outline(),
        `\
application | activationPolicy=regular | @quit | @about
  window | title=Norvane Staging | width=960 | height=600 | visible=true | @close
    overlay | identifier=norvane.root
      split_view | identifier=norvane.layout | widths=[280] | fixed=trailing
        engine_view | identifier=norvane.world
        visual_effect_view | identifier=norvane.panel | material=sidebar | blendingMode=behindWindow
          scroll_view | identifier=norvane.panel.scroll
            stack_view | distribution=pack | padding=20 | spacing=20
              text_field | identifier=norvane.panel.title | text=Settings | font=title2
              stack_view | identifier=norvane.panel.world | spacing=10
                text_field | identifier=norvane.panel.world.title | text=World | font=headline
                stack_view | identifier=norvane.panel.world.land share | spacing=2
                  stack_view | identifier=norvane.panel.world.land share.row | orientation=horizontal | distribution=fill
                    text_field | identifier=norvane.panel.world.land share.label | text=Land share:
                    spacer
                    text_field | identifier=norvane.panel.world.land share.value | text=0.29 | color=secondary
                  slider | identifier=norvane.panel.world.land share.slider | minimum=0 | maximum=1 | value=0.29 | steps=0 | @change
              text_field | identifier=norvane.panel.version | text=Version 1.2.3.4 | color=secondary
              button | identifier=norvane.panel.acknowledgements | title=Acknowledgements | @press
      toast | identifier=norvane.toast
        stack_view | orientation=horizontal | alignment=center | spacing=10 | padding=12
          glyph | name=warning | color=systemRed | size=16
          text_field | identifier=norvane.toast.message | text=The update could not be checked.
          button | identifier=norvane.toast.action | title=Try Again | primary=true | @press
          button | identifier=norvane.toast.close | title=Close | glyph=close | imageOnly=true | @press
      sheet | identifier=norvane.acknowledgements.sheet | title=Acknowledgements | width=560 | height=560
        stack_view | identifier=norvane.acknowledgements | distribution=fill | padding=20 | spacing=12
          stack_view | orientation=vertical | spacing=2
            text_field | identifier=norvane.acknowledgements.title | text=Acknowledgements | font=title2
            text_field | identifier=norvane.acknowledgements.subtitle | text=Norvane is built with these open-source packages, under these licenses. | font=caption | color=secondary
          text_view | identifier=norvane.acknowledgements.text | resource=Acknowledgements
          stack_view | orientation=horizontal | distribution=fill
            spacer
            button | identifier=norvane.acknowledgements.close | title=Done | primary=true | @press
  window | title=About Norvane Staging | width=440 | height=220 | visible=false | @close
    stack_view | identifier=norvane.about | alignment=center
      text_field | identifier=norvane.about.title | text=Norvane Staging
      text_field | identifier=norvane.about.version | text=Version 1.2.3.4
      text_field | identifier=norvane.about.description | text=An Earth-sized world that keeps living while you look elsewhere.
`,
    );
});

test("the tuner screen is drawn whole", () => {
    const { tree } = boot(
        ["--tuner"],
        tuner(knob({}), knob({ stage: "show", name: "clouds", kind: "switch", value: 1 })),
    );
    assert.equal(
        tree.outline(),
        `\
application | activationPolicy=regular | @quit
  window | title=Norvane Staging Tuner | width=360 | height=720 | visible=true | @close
    visual_effect_view | identifier=norvane.tuner | material=sidebar | blendingMode=behindWindow
      scroll_view | identifier=norvane.tuner.scroll
        stack_view | distribution=pack | padding=20 | spacing=20
          stack_view | identifier=norvane.tuner.preset | orientation=horizontal | alignment=center | spacing=8
            text_field | identifier=norvane.tuner.preset.label | text=Preset:
            pop_up_button | identifier=norvane.tuner.preset.choice | options=["Earth now","Ice age"] | selected=Earth now | @change
          stack_view | identifier=norvane.tuner.world | spacing=10
            text_field | identifier=norvane.tuner.world.title | text=World | font=headline
            stack_view | identifier=norvane.tuner.world.land share | spacing=2
              stack_view | identifier=norvane.tuner.world.land share.row | orientation=horizontal | distribution=fill
                text_field | identifier=norvane.tuner.world.land share.label | text=Land share:
                spacer
                text_field | identifier=norvane.tuner.world.land share.value | text=0.29 | color=secondary
              slider | identifier=norvane.tuner.world.land share.slider | minimum=0 | maximum=1 | value=0.29 | steps=0 | @change
          stack_view | identifier=norvane.tuner.show | spacing=10
            text_field | identifier=norvane.tuner.show.title | text=Show | font=headline
            check_box | identifier=norvane.tuner.show.clouds | title=Clouds | checked=true | @change
          stack_view | identifier=norvane.tuner.engine | spacing=10
            text_field | identifier=norvane.tuner.engine.title | text=Engine | font=headline
            button | identifier=norvane.tuner.restart | title=Restart Engine | glyph=refresh | @press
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
