// The application updates itself through three processes:
//
// 1. The running build downloads, verifies and health-checks a newer one (download.ts). When the user asks, or at the
//    next start, it starts that build with the replace step and quits (pending.ts).
// 2. The new build waits for it to end, installs itself, starts the installed copy with the cleanup step and quits
//    (replace.ts).
// 3. The installed copy removes the download and goes on as any start does.
import { readArguments, requestQuit } from "../runtime/application";
import { okResult, updateError, type ScriptResult } from "../runtime/result";
import { isTunerMode } from "../state/tuner";
import { cleanupFlag, healthFlag, replaceFlag } from "./bundles";
import { checkForUpdate } from "./download";
import { isResidue, remove } from "./files";
import { applyPendingUpdate } from "./pending";
import { replaceOrRestart } from "./replace";

export function isHealthRun(): boolean {
    return readArguments()[0] === healthFlag;
}

/** True when the process was started for that one step, and must look for no update. */
async function handleUpdateArguments([flag, ...rest]: string[]): Promise<boolean> {
    switch (flag) {
        case healthFlag:
            return true;
        case replaceFlag:
            await replaceOrRestart(rest).finally(requestQuit);
            return true;
        case cleanupFlag:
            if (rest[0] !== undefined && (await isResidue(rest[0]))) {
                await remove(rest[0]);
            }
            return false;
        default:
            return false;
    }
}

/**
 * `remote` lets it ask the artifact host for a newer build. A tuner runs beside a main window, which owns the update:
 * were the tuner to hand over, the replace step would swap the application under that window and start a second one.
 */
export async function runUpdate({ remote }: { remote: boolean }): Promise<ScriptResult> {
    try {
        const done = (await handleUpdateArguments(readArguments())) || isTunerMode() || (await applyPendingUpdate());
        if (!done && remote) {
            await checkForUpdate();
        }
        return okResult(undefined);
    } catch (thrown) {
        return updateError(String(thrown));
    }
}
