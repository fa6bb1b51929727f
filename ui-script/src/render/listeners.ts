// Properties named on… as listeners to the events of native elements.
import { restoreControl } from "./attributes";
import { emitCommand } from "./commands";
import type { HostInstance, Props } from "./instance";

type Listener = (payload?: string) => void;

const handlerPrefix = "on";

/** By element id, then by event. */
const listenerTable = new Map<number, Map<string, Listener>>();

function eventsOf(props: Props): [event: string, handler: unknown][] {
    return Object.entries(props)
        .filter(([name]) => name.startsWith(handlerPrefix))
        .map(([name, handler]) => [name.slice(handlerPrefix.length).toLowerCase(), handler]);
}

export function attachListeners(instance: HostInstance, props: Props): void {
    for (const [event, handler] of eventsOf(props)) {
        if (typeof handler !== "function") {
            continue;
        }
        const listeners = listenerTable.get(instance.id) ?? new Map<string, Listener>();
        listeners.set(event, (payload) => {
            if (handler(payload) === false) {
                restoreControl(instance);
            }
        });
        listenerTable.set(instance.id, listeners);
        emitCommand({ op: "setupEventListener", id: instance.id, event, listening: true });
    }
}

export function detachListeners(instance: HostInstance, oldProps: Props): void {
    forgetListeners(instance);
    for (const [event] of eventsOf(oldProps)) {
        emitCommand({ op: "setupEventListener", id: instance.id, event, listening: false });
    }
}

/** Without telling the shell, for an element that is about to go. */
export function forgetListeners({ id }: HostInstance): void {
    listenerTable.delete(id);
}

export function dispatchEvent(id: number, event: string, payload?: string): void {
    listenerTable.get(id)?.get(event)?.(payload);
}
