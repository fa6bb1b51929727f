import assert from "node:assert/strict";
import { test } from "node:test";
import type { Capabilities } from "../support/host";
import * as update from "../support/update-host";

const { UpdateHost, archive, manifest, pendingKey, residue, unhealthyKey } = update;

const downloading = `Download ${manifest.url} ${archive}`;
const verified = [downloading, update.verifying];
const unpacked = [...verified, `Remove ${residue}/unpacked`, `Unzip ${archive} ${residue}/unpacked`];

const failure = (message: string) => ({ ok: false, error: { kind: "update", message } });

test("a newer build is verified, unpacked, tried, recorded and offered, and the offer hands over to it", () => {
    const host = new UpdateHost();
    host.boot();
    assert.deepEqual(host.effects(), [update.fetching, ...unpacked, update.checkingHealth]);
    assert.deepEqual(host.stored, { [pendingKey]: JSON.stringify(update.pending) });
    assert.equal(host.tree.attribute("norvane.toast.message", "text"), "Norvane 1.2.3.10 is ready.");

    host.send("Restart to Update", "press");
    assert.deepEqual(host.effects(), [update.checkingHealth, update.handingOver, "quit"]);
});

test("only a newer version is downloaded", () => {
    const cases: [running: string | null, offered: string, newer: boolean][] = [
        ["1.2.3.9", "1.2.3.10", true],
        ["1.9.9.9", "2.0.0.0", true],
        ["1.0.2.2", "1..2.3", true],
        [null, "0.0.0.1", true],
        ["1.2.3.4", "1.2.3.4", false],
        ["2.0.0.0", "1.9.9.9", false],
        ["1.2", "9.9.9.9", false],
        ["1.0.0.0", "9.9.9", false],
        ["1.0.0.0", "9.9.9.9.9", false],
        ["1.0.0.0", "9.9.9.-4", false],
        ["1.0.0.0", "9./../x", false],
    ];
    for (const [running, version, newer] of cases) {
        const host = new UpdateHost({
            appVersion: () => running,
            fetchText: () => JSON.stringify({ ...manifest, version }),
        });
        host.boot();
        assert.equal(host.payloads("desktopUpdateDownload").length, Number(newer), `${version} over ${running}`);
    }
});

test("nothing is fetched without an artifact host, in a health check, or when the remote check is off", () => {
    const unpublished = new UpdateHost({}, {}, "");
    unpublished.boot();

    const stored = { [pendingKey]: JSON.stringify(update.pending) };
    const checked = new UpdateHost({ bootArguments: () => ["--desktop-update-health"] }, stored);
    checked.boot();

    const local = new UpdateHost();
    local.finish(local.script.runUpdate({ remote: false }));

    assert.deepEqual([unpublished.effects(), checked.effects(), local.effects()], [[], [], []]);
});

test("a manifest that is missing or malformed is refused", () => {
    const changed = (members: object) => JSON.stringify({ ...manifest, ...members });
    const texts = [null, "", "null", "[]", "<html>", changed({ length: "4" }), changed({ signature_b64: undefined })];
    for (const text of texts) {
        const host = new UpdateHost({ fetchText: () => text });
        const outcome = text === null ? "could not be fetched" : "was rejected";
        assert.deepEqual(
            host.finish(host.script.fetchManifest()),
            failure(`the manifest at https://updates.example:8443/macos/latest.json ${outcome}`),
        );
    }
});

test("a download stops at the first step that fails, and records nothing", () => {
    const discarded = `Remove ${archive}`;
    const cases: [faults: Capabilities, message: string, effects: string[]][] = [
        [{ cacheDir: () => null }, "no cache folder", []],
        [{ desktopUpdateDownload: () => false }, `the download from ${manifest.url} failed`, [downloading]],
        [{ readFileBase64: () => null }, "the downloaded archive could not be read", [downloading, discarded]],
        [{ verifySignature: () => false }, "its signature did not verify", [...verified, discarded]],
        [{ verifySignature: () => "true" }, "its signature did not verify", [...verified, discarded]],
        [{ desktopUpdateUnzip: () => false }, "the archive could not be unpacked", unpacked],
        [{ desktopUpdatePayload: () => null }, "the archive holds no app", unpacked],
        [{ desktopUpdateBundleVersion: () => "1.0.0.0" }, "the app inside is 1.0.0.0, not 1.2.3.10", unpacked],
        [{ desktopUpdateBundleVersion: () => null }, "the app inside is null, not 1.2.3.10", unpacked],
    ];
    for (const [faults, message, effects] of cases) {
        const host = new UpdateHost(faults);
        assert.deepEqual(host.finish(host.script.downloadUpdate(manifest)), failure(message));
        assert.deepEqual([host.effects(), host.stored, host.lines], [effects, {}, []], message);
    }
});

test("a build that fails its health check is removed and never downloaded again", () => {
    const cases = [
        { status: 1, before: '["1.0.0.0"]', after: '["1.0.0.0","1.2.3.10"]' },
        { status: null, before: '["1.0.0.0", 2]', after: '["1.2.3.10"]' },
    ];
    for (const { status, before, after } of cases) {
        const host = new UpdateHost({ desktopUpdateRun: () => status }, { [unhealthyKey]: before });
        assert.deepEqual(host.finish(host.script.downloadUpdate(manifest)), failure("it failed its health check"));
        assert.deepEqual(host.effects(), [...unpacked, update.checkingHealth, `Remove ${residue}`]);
        assert.deepEqual(host.stored, { [unhealthyKey]: after });

        const next = new UpdateHost({}, host.stored);
        next.boot();
        assert.deepEqual(next.effects(), [update.fetching]);
    }
});

test("whatever is thrown on the way becomes the flow's result", () => {
    const host = new UpdateHost({
        keyValueGet: () => {
            throw new RangeError("broken");
        },
    });
    assert.deepEqual(host.finish(host.script.runUpdate({ remote: true })), failure("RangeError: broken"));
});
