import assert from "node:assert/strict";
import { test } from "node:test";
import { loadScript } from "./support/host";

test("a flush runs timers by due time and then by age, moving the clock", () => {
    const ran = loadScript({}).evaluate(`
        const ran = [];
        const note = (name) => () => ran.push(name + " at " + performance.now());
        setTimeout(note("late"), 10000);
        setTimeout(() => setTimeout(note("nested"), 5), 20);
        setTimeout(note("text delay"), "50");
        clearImmediate(setImmediate(note("cancelled")));
        setTimeout(note("negative delay"), -5);
        queueMicrotask(note("microtask"));
        clearTimeout("1");
        [__flushTasks(), ...ran]`);
    assert.deepEqual(ran, [
        6,
        "text delay at 0",
        "negative delay at 0",
        "microtask at 0",
        "nested at 25",
        "late at 10000",
    ]);
});

test("a flush that is cut short leaves the other timers queued", () => {
    const { evaluate } = loadScript({});
    evaluate(`setTimeout(() => { throw new Error("broken") }); setTimeout(function again() { setTimeout(again) })`);

    assert.throws(() => evaluate("__flushTasks()"), /broken/);
    assert.deepEqual(evaluate("[__flushTasks(), __timers.length]"), [100_000, 1]);
});

test("the console joins its arguments into one line of its level", () => {
    const lines: unknown[] = [];
    const { evaluate } = loadScript({ __consoleLog: (...line: unknown[]) => lines.push(line) });
    evaluate(`console.log("a", 1, null); console.warn(); console.error([1, 2])`);
    assert.deepEqual(lines, [
        ["info", "a 1 "],
        ["warn", ""],
        ["error", "1,2"],
    ]);
});
