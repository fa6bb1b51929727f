// Properties as the text attributes of native elements.
import { emitCommand } from "./commands";
import type { HostInstance, Props } from "./instance";

/** The attributes that a control changes by itself when the user works it. */
const controlledAttributes = ["checked", "value", "selected"];

function attributeText(value: unknown): string {
    if (value === undefined) {
        return "";
    }
    return typeof value === "string" ? value : JSON.stringify(value);
}

function attributesOf(props: Props): [name: string, value: unknown][] {
    return Object.entries(props).filter(([name, value]) => name !== "children" && typeof value !== "function");
}

export function sendAttribute({ id }: HostInstance, name: string, value: unknown): void {
    emitCommand({ op: "attribute", id, name, value: attributeText(value) });
}

/** Sends the attributes that are new or changed, then empties those that are gone. */
export function applyProps(instance: HostInstance, oldProps: Props, newProps: Props): void {
    for (const [name, value] of attributesOf(newProps)) {
        const old = oldProps[name];
        if (old === undefined || attributeText(old) !== attributeText(value)) {
            sendAttribute(instance, name, value);
        }
    }
    for (const [name] of attributesOf(oldProps)) {
        if (!(name in newProps)) {
            sendAttribute(instance, name, undefined);
        }
    }
}

/** Takes back what the user did to a control. No render would: to React, nothing has changed. */
export function restoreControl(instance: HostInstance): void {
    for (const name of controlledAttributes) {
        if (name in instance.props) {
            sendAttribute(instance, name, instance.props[name]);
        }
    }
}
