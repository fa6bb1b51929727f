// The tuning, as the shell's capabilities offer it.
import { readArguments } from "../runtime/application";
import { capability, startCapability } from "../runtime/capabilities";
import type { Knob, Tuner } from "../runtime/catalogue";

const pollMilliseconds = 500;

const emptyTuner: Tuner = { knobs: [], presets: [], preset: "" };

export function isTunerMode(): boolean {
    return readArguments().includes("--tuner");
}

export function readTuner(): Tuner {
    const { knobs, presets, preset } = capability("norvaneTuner", {}) ?? {};
    return Array.isArray(knobs) && Array.isArray(presets) ? { knobs, presets, preset: preset ?? "" } : emptyTuner;
}

export function readSettings(): Knob[] {
    return readTuner().knobs.filter((knob) => knob.setting === true);
}

/** False when the value could not be saved. */
export function tuneKnob({ stage, name }: Knob, value: number): boolean {
    return capability("norvaneTune", { stage, name, value }) !== false;
}

/** False when the choice could not be saved. */
export function choosePreset(name: string): boolean {
    return capability("norvanePreset", { name }) !== false;
}

export function requestRestart(): void {
    capability("norvaneRestart", {});
}

/** Reports each change of the tuning, whichever process made it, until the returned function is called. */
export function watchTuner(onChange: (tuner: Tuner) => void): () => void {
    let live = true;
    let lastText = JSON.stringify(readTuner());

    async function poll(): Promise<void> {
        while (live) {
            await startCapability("delay", { milliseconds: pollMilliseconds });
            const tuner = readTuner();
            const text = JSON.stringify(tuner);
            if (live && text !== lastText) {
                lastText = text;
                onChange(tuner);
            }
        }
    }

    void poll();
    return () => (live = false);
}
