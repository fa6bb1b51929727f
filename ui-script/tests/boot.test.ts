import assert from "node:assert/strict";
import { test } from "node:test";
import { Host, loadScript } from "./support/host";
import { knob, tuner } from "./support/tuning";

const success = { ok: true, value: undefined };

test("evaluating the bundle asks nothing of the host", () => {
    const host = new Host({}, "updates.example");
    host.settle();
    assert.deepEqual([host.commands, host.calls, host.lines], [[], [], []]);
});

test("the script boots without any native", () => {
    assert.deepEqual(loadScript({}).evaluate("ovrel.boot()"), success);
});

test("only a health check fails over a render that failed", () => {
    const failure = { ok: false, error: { kind: "render", message: "the core failed to render" } };
    const cases = [
        { args: ["--desktop-update-health"], kind: "number", result: success },
        { args: ["--desktop-update-health"], kind: "dial", result: failure },
        { args: ["--tuner", "--desktop-update-health"], kind: "dial", result: success },
        { args: [], kind: "dial", result: success },
    ];
    for (const { args, kind, result } of cases) {
        const host = new Host({ bootArguments: () => args, norvaneTuner: () => tuner(knob({ kind: kind as never })) });
        assert.deepEqual(host.boot(), result, `${args} with a ${kind}`);
    }
});
