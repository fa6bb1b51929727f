// What the update flow keeps in the preferences from one run to the next.
import { capability } from "../runtime/capabilities";
import { product } from "./product";
import { parseStringList } from "./records";

const keyPrefix = `${product.id}-update`;
const unhealthyKey = `${keyPrefix}-unhealthy-v1`;
export const pendingKey = `${keyPrefix}-pending-v1`;

/** Empty when nothing is stored. */
export function readKey(key: string): string {
    return capability("keyValueGet", { key }) ?? "";
}

export function storeKey(key: string, value: object): void {
    capability("keyValueSet", { key, value: JSON.stringify(value) });
}

export function clearKey(key: string): void {
    capability("keyValueSet", { key, value: "" });
}

/** The versions that failed their health check; they are never downloaded again. */
export function unhealthyVersions(): string[] {
    return parseStringList(readKey(unhealthyKey));
}

export function markUnhealthy(version: string): void {
    storeKey(unhealthyKey, [...unhealthyVersions(), version]);
}
