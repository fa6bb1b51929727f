// Changes to the mirror of the native tree, each with the commands that make the shell follow.
import { applyProps, sendAttribute } from "./attributes";
import { emitCommand } from "./commands";
import { newInstance, type HostInstance, type Props } from "./instance";
import { attachListeners, detachListeners, forgetListeners } from "./listeners";

/** React reports a deleted element twice, with its ancestor and by itself; the shell hears of it once. */
const removedIds = new Set<number>();

function createElement(kind: string): HostInstance {
    const instance = newInstance(kind);
    emitCommand({ op: "create", id: instance.id, kind });
    return instance;
}

function sendChildList({ id, children }: HostInstance): void {
    emitCommand({ op: "setChildren", parent: id, children: children.map((child) => child.id) });
}

function takeOut(parent: HostInstance, child: HostInstance): void {
    parent.children = parent.children.filter((other) => other !== child);
}

export function createInstance(type: string, props: Props): HostInstance {
    const instance = createElement(type);
    updateInstance(instance, {}, props);
    return instance;
}

export function updateInstance(instance: HostInstance, oldProps: Props, newProps: Props): void {
    instance.props = newProps;
    applyProps(instance, oldProps, newProps);
    detachListeners(instance, oldProps);
    attachListeners(instance, newProps);
}

export function createTextInstance(text: string): HostInstance {
    const instance = createElement("#text");
    updateText(instance, text);
    return instance;
}

export function updateText(instance: HostInstance, text: string): void {
    instance.text = text;
    sendAttribute(instance, "text", text);
}

/** Moves the child if the parent has it already. Without a sibling to stand before, it goes last. */
export function insertChild(parent: HostInstance, child: HostInstance, before?: HostInstance): void {
    takeOut(parent, child);
    const index = before === undefined ? -1 : parent.children.indexOf(before);
    parent.children.splice(index < 0 ? parent.children.length : index, 0, child);
    sendChildList(parent);
}

export function removeChild(parent: HostInstance, child: HostInstance): void {
    takeOut(parent, child);
    sendChildList(parent);
    removeSubtree(child);
}

export function removeChildren(parent: HostInstance): void {
    parent.children.forEach(removeSubtree);
    parent.children = [];
    sendChildList(parent);
}

/** Children go before their parents. */
export function removeSubtree(instance: HostInstance): void {
    if (removedIds.has(instance.id)) {
        return;
    }
    removedIds.add(instance.id);
    forgetListeners(instance);
    instance.children.forEach(removeSubtree);
    emitCommand({ op: "remove", id: instance.id });
}
