import { useCallback, useEffect, useState, type ReactNode } from "react";
import { readVersion, requestQuit } from "../runtime/application";
import type { Knob, Tuner } from "../runtime/catalogue";
import { choosePreset, isTunerMode, readSettings, readTuner, requestRestart, tuneKnob, watchTuner } from "./tuner";

export interface AppState {
    title: string;
    /** Only in tuner mode. */
    tuner: Tuner | null;
    /** Empty in tuner mode. */
    settings: Knob[];
    version: string;
}

/** `tune` and `preset` return false when nothing was saved. */
export interface Actions {
    quit(): void;
    restart(): void;
    tune(knob: Knob, value: number): boolean;
    preset(name: string | undefined): boolean;
}

/** What draws the application on one platform. */
export interface Shell {
    norvane(state: AppState, actions: Actions): ReactNode;
}

function withValue(knobs: Knob[], { stage, name }: Knob, value: number): Knob[] {
    return knobs.map((knob) => (knob.stage === stage && knob.name === name ? { ...knob, value } : knob));
}

/** Holds the application's state. Only the tuner follows changes that other processes make. */
export function AppRoot({ shell }: { shell: Shell }): ReactNode {
    const [tuner, setTuner] = useState(() => (isTunerMode() ? readTuner() : null));
    const [settings, setSettings] = useState(() => (isTunerMode() ? [] : readSettings()));
    const [version] = useState(readVersion);

    const tunerMode = tuner !== null;
    useEffect(() => (tunerMode ? watchTuner(setTuner) : undefined), [tunerMode]);

    // The same function at every render, so that the controls of the other knobs have nothing to render.
    const tune = useCallback((knob: Knob, value: number) => {
        const saved = tuneKnob(knob, value);
        if (saved) {
            setSettings((knobs) => withValue(knobs, knob, value));
            setTuner((view) => view && { ...view, knobs: withValue(view.knobs, knob, value) });
        }
        return saved;
    }, []);

    const actions: Actions = {
        quit: requestQuit,
        restart: requestRestart,
        tune,
        preset(name) {
            if (!name) {
                return false;
            }
            const saved = choosePreset(name);
            setTuner(readTuner());
            return saved;
        },
    };
    return shell.norvane({ title: "Norvane Staging", tuner, settings, version }, actions);
}
