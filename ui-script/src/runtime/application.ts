// The running process, as both the interface and the update flow need it.
import { capability } from "./capabilities";

/** The command line, without the program's path. */
export function readArguments(): string[] {
    const answer = capability("bootArguments", {});
    return Array.isArray(answer) ? answer : [];
}

/** Empty when it is unknown. */
export function readVersion(): string {
    return capability("appVersion", {}) ?? "";
}

/** The application quits once this turn is over. */
export function requestQuit(): void {
    capability("quit", {});
}
