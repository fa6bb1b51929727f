// Finding a newer build, and making it the pending update.
import { startCapability } from "../runtime/capabilities";
import { okResult, updateError, type ScriptResult } from "../runtime/result";
import { addActivity } from "../state/activities";
import { bundleVersion, healthCheck } from "./bundles";
import { downloadsFolder, remove, unpackArchive, verifyArchive } from "./files";
import { applyPendingUpdate } from "./pending";
import { artifactHost, product } from "./product";
import { parseManifest, type PendingUpdate, type UpdateManifest } from "./records";
import { markUnhealthy, pendingKey, storeKey, unhealthyVersions } from "./store";
import { isNewer } from "./version";

const manifestAddress = `https://${artifactHost}/macos/latest.json`;

export async function fetchManifest(): Promise<ScriptResult<UpdateManifest>> {
    const text = await startCapability("fetchText", { url: manifestAddress });
    if (text === null) {
        return updateError(`the manifest at ${manifestAddress} could not be fetched`);
    }
    const manifest = parseManifest(text);
    return manifest === null ? updateError(`the manifest at ${manifestAddress} was rejected`) : okResult(manifest);
}

/** Gives the path of the archive once its signature has verified; otherwise the download is removed. */
async function fetchArchive(manifest: UpdateManifest, residue: string): Promise<ScriptResult<string>> {
    const { version, url, signature_b64 } = manifest;
    const archive = `${residue}/${product.productName}-${version}.app.zip`;
    if ((await startCapability("desktopUpdateDownload", { url, path: archive })) !== true) {
        return updateError(`the download from ${url} failed`);
    }
    const verified = await verifyArchive(archive, signature_b64);
    if (!verified.ok) {
        await remove(archive);
        return verified;
    }
    return okResult(archive);
}

function offerUpdate(record: PendingUpdate): void {
    storeKey(pendingKey, record);
    addActivity(`${product.productName} ${record.version} is ready.`, {
        action: { title: "Restart to Update", run: () => void applyPendingUpdate() },
    });
}

export async function downloadUpdate(manifest: UpdateManifest): Promise<ScriptResult> {
    const { version, signature_b64: signature } = manifest;
    const downloads = await downloadsFolder();
    if (downloads === null) {
        return updateError("no cache folder");
    }
    const residue = `${downloads}/${version}`;

    const archive = await fetchArchive(manifest, residue);
    if (!archive.ok) {
        return archive;
    }
    const bundle = await unpackArchive(archive.value, `${residue}/unpacked`);
    if (!bundle.ok) {
        return bundle;
    }

    // The manifest is not signed: without this, anyone could pass an old archive off as a new one.
    const found = bundleVersion(bundle.value);
    if (found !== version) {
        return updateError(`the app inside is ${found}, not ${version}`);
    }
    if (!(await healthCheck(bundle.value))) {
        markUnhealthy(version);
        await remove(residue);
        return updateError("it failed its health check");
    }

    offerUpdate({ version, bundle: bundle.value, residue, archive: archive.value, signature });
    return okResult(undefined);
}

/** The user hears only of success; the next start looks again. */
export async function checkForUpdate(): Promise<void> {
    if (artifactHost === "") {
        return;
    }
    const manifest = await fetchManifest();
    if (manifest.ok && isNewer(manifest.value.version) && !unhealthyVersions().includes(manifest.value.version)) {
        await downloadUpdate(manifest.value);
    }
}
