// Handing over to the pending update, at the user's wish or at the next start.
import { requestQuit } from "../runtime/application";
import { capability } from "../runtime/capabilities";
import { bundleBinary, bundleVersion, healthCheck, replaceFlag, spawn } from "./bundles";
import { isResidue, remove } from "./files";
import { parsePendingRecord, type PendingUpdate } from "./records";
import { clearKey, markUnhealthy, pendingKey, readKey, storeKey } from "./store";
import { isNewer } from "./version";

/** Quits once the new build runs; otherwise the update stays pending. */
async function startReplaceStep(key: string, record: PendingUpdate): Promise<void> {
    const installed = capability("desktopUpdateInstalledPayload", {});
    const binary = bundleBinary(record.bundle);
    if (installed === null || binary === null) {
        return;
    }
    const pid = capability("processId", {}) ?? 0;

    // A replace step that fails starts us again. If the record outlived this process, that would go round for ever.
    clearKey(key);
    if (readKey(key) !== "") {
        return;
    }
    if (await spawn(binary, [replaceFlag, String(pid), installed, record.residue, record.archive, record.signature])) {
        requestQuit();
    } else {
        storeKey(key, record);
    }
}

/** The download may be days old, so it is checked once more. */
async function applyPendingRecord(key: string, record: PendingUpdate): Promise<void> {
    if (bundleVersion(record.bundle) !== record.version) {
        clearKey(key);
    } else if (await healthCheck(record.bundle)) {
        await startReplaceStep(key, record);
    } else {
        markUnhealthy(record.version);
        await remove(record.residue);
        clearKey(key);
    }
}

/** True when there was an update to take up, whatever came of it. */
export async function applyPendingUpdate(): Promise<boolean> {
    const text = readKey(pendingKey);
    if (text === "") {
        return false;
    }
    const record = parsePendingRecord(text);
    if (record === null || !isNewer(record.version) || !(await isResidue(record.residue))) {
        clearKey(pendingKey);
        return false;
    }
    await applyPendingRecord(pendingKey, record);
    return true;
}
