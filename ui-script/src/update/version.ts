import { capability } from "../runtime/capabilities";

/** Four whole numbers, the most significant first. */
export type Version = number[];

export function parseVersion(text: string): Version | null {
    const parts = text.split(".").map(Number);
    return parts.length === 4 && parts.every((part) => Number.isInteger(part) && part >= 0) ? parts : null;
}

/** Positive when the left is the later one, negative when the right is, else 0. */
export function compareVersions(left: Version, right: Version): number {
    return left.map((part, index) => part - (right[index] ?? 0)).find((difference) => difference !== 0) ?? 0;
}

/** Newer than the running application. */
export function isNewer(version: string): boolean {
    const offered = parseVersion(version);
    const running = parseVersion(capability("appVersion", {}) ?? "0.0.0.0");
    return offered !== null && running !== null && compareVersions(offered, running) > 0;
}
