// The bundle's entry: defines the one object through which the host calls the script.
import { bootApp } from "./boot";
import { dispatchEvent } from "./render/listeners";
import { capability, resolveCapability, startCapability } from "./runtime/capabilities";
import { shell } from "./screens/shell";

function sendEvent(id: number, event: string, payload?: string): void {
    dispatchEvent(id, event, payload);
    __flushTasks();
}

export const ovrel = { boot: () => bootApp(shell), capability, resolveCapability, sendEvent, startCapability };

Object.assign(globalThis, { ovrel });
