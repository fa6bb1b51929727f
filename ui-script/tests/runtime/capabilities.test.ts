import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScript } from "../support/host";

test("payloads and answers cross as JSON text", () => {
    const payloads: string[] = [];
    const { evaluate } = loadScript({
        __capability: (answer: string, payload: string) => payloads.push(payload) && answer,
    });

    const answers = evaluate(
        `[ovrel.capability(""), ovrel.capability("false", 0), ovrel.capability("[1]", { a: NaN })]`,
    );
    assert.deepEqual(answers, [null, false, [1]]);
    assert.deepEqual(payloads, ["null", "0", '{"a":null}']);
    assert.throws(() => evaluate(`ovrel.capability("not JSON")`), /SyntaxError/);
});

test("each answer reaches its own request, once", () => {
    let lastId = 0;
    const { evaluate } = loadScript({ __startCapability: () => ++lastId });
    evaluate(`
        var heard = [];
        for (const name of ["first", "second"]) {
            ovrel.startCapability(name).then((answer) => heard.push([name, answer]));
        }
        ovrel.resolveCapability(2, '"early"');
        setTimeout(() => heard.push("flushed"));
        ovrel.resolveCapability(2, '"again"');
        ovrel.resolveCapability(3, '"unasked"');`);
    evaluate(`ovrel.resolveCapability(1, "")`);

    assert.deepEqual(evaluate("heard"), [["second", "early"], "flushed", ["first", null]]);
});
