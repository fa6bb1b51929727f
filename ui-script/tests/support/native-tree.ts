import assert from "node:assert/strict";
import type { RenderCommand } from "../../src/render/commands";

interface NativeElement {
    id: number;
    kind: string;
    attributes: Map<string, string>;
    events: Set<string>;
    children: number[];
}

const rootId = 1;

/** What a renderer holds after the commands so far. Stricter than the real one: an id that is not live fails. */
export class NativeTree {
    readonly elements = new Map<number, NativeElement>();

    constructor() {
        this.apply({ op: "create", id: rootId, kind: "root" });
    }

    apply(command: RenderCommand): void {
        switch (command.op) {
            case "create": {
                const { id, kind } = command;
                this.elements.set(id, { id, kind, attributes: new Map(), events: new Set(), children: [] });
                break;
            }
            case "attribute":
                this.get(command.id).attributes.set(command.name, command.value);
                break;
            case "setChildren":
                this.get(command.parent).children = command.children.map((id) => this.get(id).id);
                break;
            case "setupEventListener":
                this.get(command.id).events[command.listening ? "add" : "delete"](command.event);
                break;
            case "remove":
                this.elements.delete(this.get(command.id).id);
                break;
        }
    }

    /** By identifier, else by title, else by kind. */
    find(name: string): NativeElement | undefined {
        const elements = [...this.elements.values()];
        return (
            elements.find(({ attributes }) => attributes.get("identifier") === name) ??
            elements.find(({ attributes }) => attributes.get("title") === name) ??
            elements.find(({ kind }) => kind === `macos_ns_${name}`)
        );
    }

    attribute(element: string, name: string): string | undefined {
        return this.find(element)?.attributes.get(name);
    }

    /** A line for each element below the given one, indented by its depth. */
    outline(id = rootId, indent = ""): string {
        const lines = this.get(id).children.map((child) => {
            const { kind, attributes, events } = this.get(child);
            const words = [
                kind.replace("macos_ns_", ""),
                ...[...attributes].map(([name, value]) => `${name}=${value}`),
                ...[...events].map((event) => `@${event}`),
            ];
            return `${indent}${words.join(" | ")}\n${this.outline(child, `${indent}  `)}`;
        });
        return lines.join("");
    }

    private get(id: number): NativeElement {
        return this.elements.get(id) ?? assert.fail(`there is no element ${id}`);
    }
}
