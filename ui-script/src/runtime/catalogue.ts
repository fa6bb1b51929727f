// Every capability that the shell offers, each as a function from its payload to its answer.

export interface Knob {
    stage: string;
    name: string;
    kind: "number" | "whole" | "switch";
    unit: string;
    value: number;
    least: number;
    most: number;
    /** Shown in the settings panel, not only in the tuner. */
    setting: boolean;
}

export interface Tuner {
    knobs: Knob[];
    presets: string[];
    preset: string;
}

type Empty = Record<string, never>;

/** False when the change could not be saved. */
type Saved = false | null;

export interface SyncCapabilities {
    lastRunCrashed(payload: Empty): boolean;
    appVersion(payload: Empty): string;
    keyValueGet(payload: { key: string }): string | null;
    /** Without a value, removes the key. */
    keyValueSet(payload: { key: string; value?: string }): null;
    quit(payload: Empty): null;
    norvaneTuner(payload: Empty): Partial<Tuner>;
    norvaneTune(payload: { stage: string; name: string; value: number }): Saved;
    norvaneRestart(payload: Empty): Saved;
    norvanePreset(payload: { name: string }): Saved;
    bootArguments(payload: Empty): string[];
    processId(payload: Empty): number;
    unixTime(payload: Empty): number;
    clipboardSet(payload: { text: string }): boolean;
    /** The bundle of the running program; null when it runs outside one. */
    desktopUpdateInstalledPayload(payload: Empty): string | null;
    desktopUpdateBinary(payload: { bundle: string }): string;
    desktopUpdatePayload(payload: { unpacked: string }): string;
    /** Null for a path that is no application bundle. */
    desktopUpdateBundleVersion(payload: { bundle: string }): string | null;
}

export interface AsyncCapabilities {
    delay(payload: { milliseconds: number }): true;
    fetchText(payload: { url: string }): string | null;
    cacheDir(payload: Empty): string;
    desktopUpdateDownload(payload: { url: string; path: string }): boolean;
    readFileBase64(payload: { path: string }): string | null;
    verifySignature(payload: { contentsBase64: string; signatureBase64: string }): boolean;
    desktopUpdateUnzip(payload: { archive: string; destination: string }): boolean;
    desktopUpdateRemove(payload: { path: string }): true;
    desktopUpdateCopy(payload: { from: string; to: string }): boolean;
    desktopUpdateReplace(payload: { replacement: string; installed: string }): boolean;
    desktopUpdateSpawn(payload: { binary: string; args: string[] }): boolean;
    /** The exit status; -1 when the program could not be started. */
    desktopUpdateRun(payload: { binary: string; args: string[] }): number;
    desktopUpdateWaitForPid(payload: { pid: number }): boolean;
    promptText(payload: { title: string; message?: string; placeholder?: string; secure?: boolean }): string | null;
    notice(payload: { title: string; message?: string }): true;
    httpRequest(payload: {
        url: string;
        method?: string;
        headers?: Record<string, string>;
        body?: string;
    }): { status: number; body: string; headers: Record<string, string> } | null;
}

type Catalogue = SyncCapabilities & AsyncCapabilities;

export type Payload<Name extends keyof Catalogue> = Parameters<Catalogue[Name]>[0];

/** Any capability may be unavailable, and then answers null. */
export type Answer<Name extends keyof Catalogue> = ReturnType<Catalogue[Name]> | null;
