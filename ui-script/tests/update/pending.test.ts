import assert from "node:assert/strict";
import { test } from "node:test";
import type { Capabilities } from "../support/host";
import * as update from "../support/update-host";

const { UpdateHost, checkingHealth, handingOver, pendingKey, unhealthyKey } = update;

const record = (members: object = {}) => JSON.stringify({ ...update.pending, ...members });

test("a pending update is taken up at the start, and kept only while it may yet be installed", () => {
    const cleared = { [pendingKey]: "" };
    const kept = { [pendingKey]: record() };
    const cases: [name: string, faults: Capabilities, effects: string[], stored: object][] = [
        ["all is well", {}, [checkingHealth, handingOver, "quit"], cleared],
        ["the download has gone", { desktopUpdateBundleVersion: () => null }, [], cleared],
        ["the download is another version", { desktopUpdateBundleVersion: () => "1.2.3.11" }, [], cleared],
        [
            "it no longer starts",
            { desktopUpdateRun: () => -1 },
            [checkingHealth, `Remove ${update.residue}`],
            { ...cleared, [unhealthyKey]: '["1.2.3.10"]' },
        ],
        ["we run outside a bundle", { desktopUpdateInstalledPayload: () => null }, [checkingHealth], kept],
        ["the replace step does not start", { desktopUpdateSpawn: () => false }, [checkingHealth, handingOver], kept],
        ["a failure would restart us for ever", { keyValueSet: () => null }, [checkingHealth], kept],
    ];
    for (const [name, faults, effects, stored] of cases) {
        const host = new UpdateHost(faults, { [pendingKey]: record() });
        host.boot();
        assert.deepEqual([host.effects(), host.stored], [effects, stored], name);
    }
});

test("a record that is malformed, outdated or about another folder is cleared, and the start goes on", () => {
    const records = [
        "{",
        record({ signature: 1 }),
        record({ version: "1.2.3.9" }),
        ...update.falseResidues.map((residue) => record({ residue })),
    ];
    for (const text of records) {
        const host = new UpdateHost({ fetchText: () => null }, { [pendingKey]: text });
        host.boot();
        assert.deepEqual([host.effects(), host.stored], [[update.fetching], { [pendingKey]: "" }], text);
    }
});

test("a tuner takes no part in updating: a pending update waits for the main window, and nothing is fetched", () => {
    const stored = { [pendingKey]: record() };
    const host = new UpdateHost({ bootArguments: () => ["--tuner"] }, { ...stored });
    host.boot();
    assert.deepEqual([host.effects(), host.stored], [[], stored]);
});
