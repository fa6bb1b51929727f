import assert from "node:assert/strict";
import { test } from "node:test";
import type { Host } from "../support/host";
import { boot, tuner } from "../support/tuning";

function add(host: Host, ...activity: Parameters<Host["script"]["addActivity"]>): void {
    host.script.addActivity(...activity);
    host.settle();
}

function toastText(host: Host): string | undefined {
    return host.tree.attribute("norvane.toast.message", "text");
}

test("the newest message replaces the last, and goes four seconds after it came", () => {
    const host = boot([], tuner());
    add(host, "first");
    host.wait(1000);
    add(host, "second");

    host.wait(3999);
    assert.equal(toastText(host), "second");
    host.wait(1);
    assert.equal(toastText(host), undefined);
});

test("an error or an offer stays until it is closed, and no older message comes back", () => {
    const offer = { action: { title: "Do It", run: () => assert.fail("closing is not choosing") } };
    for (const options of [{ level: "error" } as const, offer]) {
        const host = boot([], tuner());
        add(host, "older", { level: "error" });
        add(host, "newer", options);

        host.wait(60_000);
        assert.equal(toastText(host), "newer");
        host.send("norvane.toast.close", "press");
        assert.equal(toastText(host), undefined);
    }
});

test("choosing the action runs it and takes the toast away", () => {
    const host = boot([], tuner());
    let runs = 0;
    add(host, "offer", { action: { title: "Do It", run: () => runs++ } });

    host.send("norvane.toast.action", "press");
    assert.deepEqual([runs, toastText(host)], [1, undefined]);
});

test("the toast goes before its action runs, so an action that fails leaves none behind", () => {
    const host = boot([], tuner());
    add(host, "offer", { action: { title: "Do It", run: () => assert.fail("the action failed") } });

    assert.throws(() => host.send("norvane.toast.action", "press"), /the action failed/);
    host.settle();
    assert.equal(toastText(host), undefined);
});

test("a long message is shortened for the toast and logged whole", () => {
    const start = "a".repeat(79);
    const cases = [
        { level: "info", message: `${start}b`, shown: `${start}b` },
        { level: "info", message: `${start}bc`, shown: `${start}b…` },
        { level: "error", message: `${start} b`, shown: `${start}…` },
    ] as const;
    for (const { level, message, shown } of cases) {
        const host = boot([], tuner());
        add(host, message, { level });
        assert.deepEqual([toastText(host), host.lines], [shown, [`${level}: ${message}`]]);
    }
});
