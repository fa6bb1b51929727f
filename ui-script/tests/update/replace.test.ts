import assert from "node:assert/strict";
import { test } from "node:test";
import type { Capabilities } from "../support/host";
import * as update from "../support/update-host";

const { UpdateHost, archive, falseResidues, installed, residue, verifying } = update;

const waiting = "WaitForPid 55";
const restarting = `Spawn ${installed}/program`;
const unpacked = [verifying, `Remove ${residue}/verified`, `Unzip ${archive} ${residue}/verified`];
const copied = [
    ...unpacked,
    waiting,
    `Remove ${installed}.update`,
    `Copy ${residue}/verified/Norvane.app ${installed}.update`,
];
const swapped = [...copied, `Replace ${installed}.update ${installed}`];

function effectsOf(args: string[], faults: Capabilities = {}): string[] {
    const host = new UpdateHost({ bootArguments: () => args, fetchText: () => null, ...faults });
    host.boot();
    return host.effects();
}

function replaceStep(changed: object = {}): string[] {
    const step = { pid: "55", installed, residue, archive, signature: "signed", ...changed };
    return ["--desktop-update-replace", ...Object.values(step)];
}

test("the replace step installs a freshly verified copy once the old process has ended", () => {
    assert.deepEqual(effectsOf(replaceStep()), [
        ...swapped,
        `${restarting} --desktop-update-cleanup ${residue}`,
        "quit",
    ]);
});

test("a replace step that fails gives the user the installed application back, and quits", () => {
    const cases: [name: string, faults: Capabilities, effects: string[]][] = [
        ["no archive", { readFileBase64: () => null }, []],
        ["a changed archive", { verifySignature: () => false }, [verifying]],
        ["not unpacked", { desktopUpdateUnzip: () => false }, unpacked],
        ["no payload", { desktopUpdatePayload: () => null }, unpacked],
        ["an exception", { desktopUpdatePayload: () => assert.fail() }, unpacked],
        ["not copied", { desktopUpdateCopy: () => false }, copied],
        ["not swapped", { desktopUpdateReplace: () => false }, swapped],
    ];
    for (const [name, faults, effects] of cases) {
        assert.deepEqual(effectsOf(replaceStep(), faults), [...effects, waiting, restarting, "quit"], name);
    }
});

test("a replace step with wrong arguments changes nothing", () => {
    assert.deepEqual(effectsOf(replaceStep().slice(0, -1)), ["quit"]);
    assert.deepEqual(effectsOf(replaceStep({ installed: "/home/someone" })), [waiting, "quit"]);
    assert.deepEqual(effectsOf(replaceStep({ pid: "0", archive: "/elsewhere.zip" })), [restarting, "quit"]);
    for (const residue of falseResidues) {
        assert.deepEqual(effectsOf(replaceStep({ residue })), [waiting, restarting, "quit"], residue);
    }
});

test("the cleanup step removes a version's download folder and nothing else, and the start goes on", () => {
    const flag = "--desktop-update-cleanup";
    assert.deepEqual(effectsOf([flag, residue]), [`Remove ${residue}`, update.fetching]);

    for (const args of [[flag], ...falseResidues.map((path) => [flag, path])]) {
        assert.deepEqual(effectsOf(args), [update.fetching], args.join(" "));
    }
    assert.deepEqual(effectsOf(["--tuner", flag, residue]), []);
    assert.deepEqual(effectsOf([flag, "null/desktop-update/1.2.3.10"], { cacheDir: () => null }), [update.fetching]);
});
