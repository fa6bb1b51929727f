/** One change to the tree of native elements. */
export type RenderCommand =
    | { op: "create"; id: number; kind: string }
    | { op: "attribute"; id: number; name: string; value: string }
    | { op: "setChildren"; parent: number; children: number[] }
    | { op: "setupEventListener"; id: number; event: string; listening: boolean }
    | { op: "remove"; id: number };

export function emitCommand(command: RenderCommand): void {
    if (typeof __commit === "function") {
        __commit(JSON.stringify(command));
    }
}
