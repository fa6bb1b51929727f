import type { Knob, Tuner } from "../../src/runtime/catalogue";
import { Host, type Capabilities } from "./host";

export function knob(fields: Partial<Knob>): Knob {
    const plain = { stage: "world", name: "land share", unit: "", value: 0.29, least: 0, most: 1, setting: true };
    return { ...plain, kind: "number", ...fields };
}

export function tuner(...knobs: Knob[]): Tuner {
    return { knobs, presets: ["Earth now", "Ice age"], preset: "Earth now" };
}

/** The application, booted with a command line. The tuner view stays the caller's, to change. */
export function boot(args: string[], view: Tuner, capabilities: Capabilities = {}): Host {
    const host = new Host({
        bootArguments: () => args,
        appVersion: () => "1.2.3.4",
        norvaneTuner: () => view,
        ...capabilities,
    });
    host.boot();
    return host;
}
