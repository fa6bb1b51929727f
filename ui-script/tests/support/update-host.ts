import { Host, type Capabilities } from "./host";

export const installed = "/opt/Norvane.app";
export const residue = "/cache/desktop-update/1.2.3.10";
export const archive = `${residue}/Norvane-1.2.3.10.app.zip`;
export const unpacked = `${residue}/unpacked/Norvane.app`;

export const manifest = { version: "1.2.3.10", url: "https://files.example/a.zip", length: 4, signature_b64: "signed" };
export const pending = { version: "1.2.3.10", bundle: unpacked, residue, archive, signature: "signed" };

export const pendingKey = "norvane-update-pending-v1";
export const unhealthyKey = "norvane-update-unhealthy-v1";

/** Paths that must never be taken for the download folder of a version. */
export const falseResidues = [
    "/home/someone",
    "",
    "/cache/desktop-update",
    "/cache/desktop-update/",
    "/cache/desktop-update/..",
    "/cache/desktop-update/../..",
    "/cache/desktop-update/1.2.3.10/../../..",
    "/cache/desktop-update/1.2.3.10/",
    "/cache/desktop-update/notes",
    "/cache/desktop-update-1.2.3.10",
    "/other/desktop-update/1.2.3.10",
];

/** The capabilities that reach out of the process. */
const effectNames =
    /^(fetchText|verifySignature|quit|desktopUpdate(Download|Unzip|Remove|Copy|Replace|Spawn|Run|Wait.*))$/;

/** Version 1.2.3.9 with 1.2.3.10 on offer, on a machine where all goes well but for the given faults. */
export class UpdateHost extends Host {
    constructor(
        faults: Capabilities = {},
        readonly stored: Record<string, string> = {},
        artifactHost = "updates.example:8443",
    ) {
        const versions: Record<string, string> = { [installed]: "1.2.3.9", [unpacked]: "1.2.3.10" };
        const sound: Capabilities = {
            appVersion: () => "1.2.3.9",
            processId: () => 77,
            keyValueGet: ({ key }) => stored[key],
            keyValueSet: ({ key, value }) => void (stored[key] = value!),
            cacheDir: () => "/cache",
            fetchText: () => JSON.stringify(manifest),
            readFileBase64: ({ path }) => (path === archive ? "bytes" : null),
            verifySignature: () => true,
            desktopUpdateInstalledPayload: () => installed,
            desktopUpdateBinary: ({ bundle }) => `${bundle}/program`,
            desktopUpdatePayload: ({ unpacked }) => `${unpacked}/Norvane.app`,
            desktopUpdateBundleVersion: ({ bundle }) => versions[bundle],
            desktopUpdateDownload: () => true,
            desktopUpdateUnzip: () => true,
            desktopUpdateCopy: () => true,
            desktopUpdateReplace: () => true,
            desktopUpdateSpawn: () => true,
            desktopUpdateRun: () => 0,
        };
        super({ ...sound, ...faults }, artifactHost);
    }

    /** What the script has done since the last time of asking, a line for each deed. */
    effects(): string[] {
        return this.calls
            .splice(0)
            .filter(({ name }) => effectNames.test(name))
            .map(({ name, payload }) =>
                [name.replace("desktopUpdate", ""), ...Object.values(payload).flat()].join(" "),
            );
    }
}

export const fetching = "fetchText https://updates.example:8443/macos/latest.json";
export const verifying = "verifySignature bytes signed";
export const checkingHealth = `Run ${unpacked}/program --desktop-update-health`;
export const handingOver = `Spawn ${unpacked}/program --desktop-update-replace 77 ${installed} ${residue} ${archive} signed`;
