// The script's end of the capability transport: JSON text out, JSON text back.
import type { Answer, AsyncCapabilities, Payload, SyncCapabilities } from "./catalogue";

const pendingCapabilities = new Map<number, (answer: never) => void>();

function payloadText(payload: unknown): string {
    return JSON.stringify(payload ?? null);
}

function parseAnswer<Parsed>(text: string): Parsed | null {
    return text === "" ? null : JSON.parse(text);
}

/** Blocks the script until the shell has answered. */
export function capability<Name extends keyof SyncCapabilities>(name: Name, payload: Payload<Name>): Answer<Name> {
    return typeof __capability === "function" ? parseAnswer(__capability(name, payloadText(payload))) : null;
}

/** The answer comes in a later turn, through `resolveCapability`. */
export function startCapability<Name extends keyof AsyncCapabilities>(
    name: Name,
    payload: Payload<Name>,
): Promise<Answer<Name>> {
    if (typeof __startCapability !== "function") {
        return Promise.resolve(null);
    }
    const id = __startCapability(name, payloadText(payload));
    return new Promise((resolve) => pendingCapabilities.set(id, resolve));
}

export function resolveCapability(id: number, text: string): void {
    const resolve = pendingCapabilities.get(id);
    if (resolve === undefined) {
        return;
    }
    pendingCapabilities.delete(id);
    resolve(parseAnswer(text) as never);
    __flushTasks();
}
