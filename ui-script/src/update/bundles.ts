// Other copies of the application: asking about them, and starting them with one of the update's steps.
import { capability, startCapability } from "../runtime/capabilities";

export const healthFlag = "--desktop-update-health";
export const replaceFlag = "--desktop-update-replace";
export const cleanupFlag = "--desktop-update-cleanup";

/** Null for a path that is no application bundle. */
export function bundleVersion(bundle: string): string | null {
    return capability("desktopUpdateBundleVersion", { bundle });
}

export function bundleBinary(bundle: string): string | null {
    return capability("desktopUpdateBinary", { bundle });
}

/** The process outlives this one. */
export async function spawn(binary: string, args: string[]): Promise<boolean> {
    return (await startCapability("desktopUpdateSpawn", { binary, args })) === true;
}

/** Whether the application starts on this machine and draws its interface. */
export async function healthCheck(bundle: string): Promise<boolean> {
    const binary = bundleBinary(bundle);
    return binary !== null && (await startCapability("desktopUpdateRun", { binary, args: [healthFlag] })) === 0;
}
