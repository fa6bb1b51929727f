import assert from "node:assert/strict";
import { test } from "node:test";
import { Host } from "../support/host";
import { boot, knob, tuner } from "../support/tuning";

const landShare = "norvane.tuner.world.land share";
const presetChoice = "norvane.tuner.preset.choice";
const clouds = knob({ stage: "show", name: "clouds", kind: "switch", value: 1 });

test("a change is saved and shown for its own knob only", () => {
    for (const [args, within] of [
        [[], "norvane.panel"],
        [["--tuner"], "norvane.tuner"],
    ] as const) {
        const host = boot([...args], tuner(knob({}), knob({ stage: "moon" }), clouds));
        host.send(`${within}.world.land share.slider`, "change", "0.4567");
        host.send(`${within}.show.clouds`, "change", "0");

        assert.deepEqual(host.payloads("norvaneTune"), [
            { stage: "world", name: "land share", value: 0.4567 },
            { stage: "show", name: "clouds", value: 0 },
        ]);
        assert.equal(host.tree.attribute(`${within}.world.land share.value`, "text"), "0.457");
        assert.equal(host.tree.attribute(`${within}.moon.land share.value`, "text"), "0.29");
        assert.equal(host.tree.attribute(`${within}.show.clouds`, "checked"), "false");
    }
});

test("a change reaches every entry of the knob's stage and name", () => {
    for (const [args, within] of [
        [[], "norvane.panel"],
        [["--tuner"], "norvane.tuner"],
    ] as const) {
        const host = boot([...args], tuner(knob({}), knob({ value: 0.5 })));
        host.send(`${within}.world.land share.slider`, "change", "0.4567");

        const values = [...host.tree.elements.values()].filter(
            ({ attributes }) => attributes.get("identifier") === `${within}.world.land share.value`,
        );
        assert.deepEqual(
            values.map(({ attributes }) => attributes.get("text")),
            ["0.457", "0.457"],
        );
    }
});

test("a change that could not be saved puts the control back", () => {
    const cases = [
        { control: `${landShare}.slider`, payload: "0.5", name: "value", value: "0.29" },
        { control: "norvane.tuner.show.clouds", payload: "0", name: "checked", value: "true" },
        { control: presetChoice, payload: "Ice age", name: "selected", value: "Earth now" },
    ];
    for (const { control, payload, name, value } of cases) {
        const host = boot(["--tuner"], tuner(knob({}), clouds), {
            norvaneTune: () => false,
            norvanePreset: () => false,
        });
        const attributes = host.send(control, "change", payload).filter(({ op }) => op === "attribute");
        assert.deepEqual(attributes, [{ op: "attribute", id: host.tree.find(control)?.id, name, value }]);
    }
});

test("a preset is saved and its values shown, but the name for the user's own values is no preset", () => {
    const view = { ...tuner(knob({})), preset: "Custom" };
    const host = boot(["--tuner"], view, {
        norvanePreset: ({ name }) => void Object.assign(view, { preset: name, knobs: [knob({ value: 0.35 })] }),
    });
    assert.equal(host.tree.attribute(presetChoice, "options"), '["Earth now","Ice age","Custom"]');

    for (const title of ["Custom", "", "Ice age"]) {
        host.send(presetChoice, "change", title);
    }
    assert.deepEqual(host.payloads("norvanePreset"), [{ name: "Ice age" }]);
    assert.equal(host.tree.attribute(presetChoice, "options"), '["Earth now","Ice age"]');
    assert.equal(host.tree.attribute(`${landShare}.value`, "text"), "0.35");
});

test("the tuner follows changes made elsewhere, and draws nothing while there are none", () => {
    const view = tuner(knob({}));
    const host = boot(["--tuner"], view);
    const slider = host.tree.find(`${landShare}.slider`);
    host.commands.length = 0;

    host.wait(500);
    view.knobs = [knob({ name: "first" }), knob({ value: 0.8 })];
    host.wait(499);
    assert.deepEqual(host.commands, []);

    host.wait(1);
    assert.equal(slider?.attributes.get("value"), "0.8");
});

test("a watch that was stopped reports nothing and waits no more", () => {
    const view = tuner();
    const host = new Host({ norvaneTuner: () => view });
    const reported: unknown[] = [];
    host.script.watchTuner((changed) => reported.push(changed))();

    view.preset = "Ice age";
    host.wait(500);
    assert.deepEqual(reported, []);
    assert.equal(host.payloads("delay").length, 1);
});

test("a tuner that cannot be read is shown empty", () => {
    for (const answer of [
        null,
        { knobs: {}, presets: ["Ice age"] },
        { knobs: [knob({})] },
        { knobs: [], presets: [] },
    ]) {
        const { tree } = boot(["--tuner"], answer as never);
        assert.equal(tree.attribute(presetChoice, "options"), '[""]');
        assert.equal(tree.find("slider"), undefined);
    }
});
