import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createContext, runInContext, Script } from "node:vm";
import type { RenderCommand } from "../../src/render/commands";
import type { AsyncCapabilities, Payload, SyncCapabilities } from "../../src/runtime/catalogue";
import type { Internals } from "./internals";
import { NativeTree } from "./native-tree";

type Name = keyof SyncCapabilities | keyof AsyncCapabilities;

/** The shell's answers, right or wrong. A capability that is left out answers null. */
export type Capabilities = { [Each in Name]?: (payload: Payload<Each>) => unknown };

interface Call {
    name: Name;
    payload: object;
}

const scripts = ["../prelude.js", "internals.js"].map(
    (filename) => new Script(readFileSync(`${__dirname}/${filename}`, "utf8"), { filename }),
);

/** A bare JavaScript context that has evaluated the prelude and the bundle. Promise jobs run after each evaluation. */
export function loadScript(natives: object) {
    const context = createContext(natives, { microtaskMode: "afterEvaluate" });
    scripts.forEach((script) => script.runInContext(context));
    return {
        script: context.internals as Internals,
        /** The value is copied out, since the context's objects equal none of ours. */
        evaluate: (source: string): unknown => structuredClone(runInContext(source, context)),
    };
}

/** Stands in for the script host and the shell, and records what the script asks of them. */
export class Host {
    readonly tree = new NativeTree();
    readonly commands: RenderCommand[] = [];
    readonly calls: Call[] = [];
    readonly lines: string[] = [];
    readonly script: Internals;

    private readonly evaluate: (source: string) => unknown;
    private readonly requests: (Call & { id: number; due: number })[] = [];
    private lastRequestId = 0;
    private now = 0;

    constructor(
        private readonly capabilities: Capabilities = {},
        artifactHost?: string,
    ) {
        ({ script: this.script, evaluate: this.evaluate } = loadScript({
            __artifactHost: artifactHost,
            __consoleLog: (level: string, message: string) => this.lines.push(`${level}: ${message}`),
            __commit: (text: string) => {
                this.commands.push(JSON.parse(text));
                this.tree.apply(JSON.parse(text));
            },
            __capability: (name: Name, text: string) => {
                const call = { name, payload: JSON.parse(text) };
                this.calls.push(call);
                return this.answer(call);
            },
            __startCapability: (name: Name, text: string) => {
                const payload = JSON.parse(text);
                const id = ++this.lastRequestId;
                this.calls.push({ name, payload });
                this.requests.push({ id, name, payload, due: this.now + (payload.milliseconds ?? 0) });
                return id;
            },
        }));
    }

    boot(): unknown {
        const result = structuredClone(this.script.ovrel.boot());
        this.settle();
        return result;
    }

    /** What the user does to the element that `NativeTree.find` gives. Returns the commands that came of it. */
    send(element: string, event: string, payload?: string): RenderCommand[] {
        const { id } = this.tree.find(element) ?? assert.fail(`there is no ${element}`);
        const earlier = this.commands.length;
        this.script.ovrel.sendEvent(id, event, payload);
        this.settle();
        return this.commands.slice(earlier);
    }

    /** Lets time pass for the capability "delay". */
    wait(milliseconds: number): void {
        this.now += milliseconds;
        this.settle();
    }

    /** The value that a promise of the script's settles on. */
    finish(promise: Promise<unknown>): unknown {
        // A reaction of the context's own runs with its other jobs; one of ours would wait for Node.js's event loop.
        Object.assign(this.script, { promise });
        this.evaluate("var outcome = 'unsettled'; void internals.promise.then((value) => (outcome = value))");
        this.settle();
        return this.evaluate("outcome");
    }

    /** Runs promise jobs and timers, and answers every request that is due. */
    settle(): void {
        for (;;) {
            do {
                this.evaluate("");
            } while (this.evaluate("__flushTasks()") !== 0);

            const index = this.requests.findIndex(({ due }) => due <= this.now);
            if (index < 0) {
                return;
            }
            const request = this.requests.splice(index, 1)[0]!;
            this.script.ovrel.resolveCapability(request.id, this.answer(request));
        }
    }

    payloads(name: Name): object[] {
        return this.calls.filter((call) => call.name === name).map((call) => call.payload);
    }

    private answer({ name, payload }: Call): string {
        return JSON.stringify(this.capabilities[name]?.(payload as never) ?? null);
    }
}
