// The replace step: the new build, without windows, puts itself in the place of the installed application.
import { startCapability } from "../runtime/capabilities";
import { bundleBinary, bundleVersion, cleanupFlag, spawn } from "./bundles";
import { isResidue, remove, unpackArchive, verifyArchive } from "./files";

type ReplaceArguments = [pid: string, installed: string, residue: string, archive: string, signature: string];

function isComplete(args: string[]): args is ReplaceArguments {
    return args.length >= 5;
}

async function waitForExit(pid: string): Promise<void> {
    if (Number(pid) > 0) {
        await startCapability("desktopUpdateWaitForPid", { pid: Number(pid) });
    }
}

/** The copy is made beside the installed application, so that the swap is a rename within one file system. */
async function install(bundle: string, installed: string): Promise<boolean> {
    const replacement = `${installed}.update`;
    await remove(replacement);
    return (
        (await startCapability("desktopUpdateCopy", { from: bundle, to: replacement })) === true &&
        (await startCapability("desktopUpdateReplace", { replacement, installed })) === true
    );
}

/** False only when the shell cannot name the program; whether it starts changes nothing for us. */
async function startInstalled(installed: string, args: string[]): Promise<boolean> {
    const binary = bundleBinary(installed);
    if (binary === null) {
        return false;
    }
    await spawn(binary, args);
    return true;
}

/** Installs a fresh copy from the archive: the signature says nothing of the files that this process runs from. */
async function runReplaceStep([pid, installed, residue, archive, signature]: ReplaceArguments): Promise<boolean> {
    if (bundleVersion(installed) === null || !(await isResidue(residue))) {
        return false;
    }
    if (!(await verifyArchive(archive, signature)).ok) {
        return false;
    }
    const bundle = await unpackArchive(archive, `${residue}/verified`);
    if (!bundle.ok) {
        return false;
    }
    await waitForExit(pid);
    return (await install(bundle.value, installed)) && startInstalled(installed, [cleanupFlag, residue]);
}

/** The old process quits as soon as this one runs, so even after a failure the user must get an application back. */
export async function replaceOrRestart(args: string[]): Promise<void> {
    if (!isComplete(args) || (await runReplaceStep(args).catch(() => false))) {
        return;
    }
    const [pid, installed] = args;
    await waitForExit(pid);
    if (bundleVersion(installed) !== null) {
        await startInstalled(installed, []);
    }
}
