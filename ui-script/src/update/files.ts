// The download folder of an update, and the archive in it.
import { capability, startCapability } from "../runtime/capabilities";
import { okResult, updateError, type ScriptResult } from "../runtime/result";
import { parseVersion } from "./version";

/** Holds a folder for each downloaded version. */
export async function downloadsFolder(): Promise<string | null> {
    const cache = await startCapability("cacheDir", {});
    return cache === null ? null : `${cache}/desktop-update`;
}

/**
 * Whether the path is the download folder of one version. A residue comes from the command line or the preferences and
 * is removed with all that it holds, so no other path may pass for one. No version contains a slash or reads "..".
 */
export async function isResidue(path: string): Promise<boolean> {
    const folder = await downloadsFolder();
    return folder !== null && path.startsWith(`${folder}/`) && parseVersion(path.slice(folder.length + 1)) !== null;
}

export async function remove(path: string): Promise<void> {
    await startCapability("desktopUpdateRemove", { path });
}

export async function verifyArchive(archive: string, signatureBase64: string): Promise<ScriptResult> {
    const contentsBase64 = await startCapability("readFileBase64", { path: archive });
    if (contentsBase64 === null) {
        return updateError("the downloaded archive could not be read");
    }
    const verified = await startCapability("verifySignature", { contentsBase64, signatureBase64 });
    return verified === true ? okResult(undefined) : updateError("its signature did not verify");
}

/** Only for an archive that has verified. Empties the destination first, and gives the path of the bundle in it. */
export async function unpackArchive(archive: string, destination: string): Promise<ScriptResult<string>> {
    await remove(destination);
    if ((await startCapability("desktopUpdateUnzip", { archive, destination })) !== true) {
        return updateError("the archive could not be unpacked");
    }
    const bundle = capability("desktopUpdatePayload", { unpacked: destination });
    return bundle === null ? updateError("the archive holds no app") : okResult(bundle);
}
