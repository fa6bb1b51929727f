// Example states of every screen, for `shell.view`. They need no capability, and are not part of the bundle.
import type { Knob, Tuner } from "../runtime/catalogue";
import { toastModel, type ViewState } from "../state/view-state";

const doNothing = () => {};

const knobs: Knob[] = [
    { stage: "time", name: "day offset", kind: "whole", unit: "days", value: 0, least: 0, most: 364, setting: true },
    { stage: "show", name: "clouds", kind: "switch", unit: "", value: 1, least: 0, most: 1, setting: true },
    { stage: "world", name: "land share", kind: "number", unit: "", value: 0.29, least: 0, most: 1, setting: false },
];

const tuner: Tuner = { knobs, presets: ["Earth now", "Ice age"], preset: "Earth now" };

const main: ViewState = {
    title: "Norvane Staging",
    tuner: null,
    settings: knobs.filter((knob) => knob.setting),
    version: "1.2.3.4",
    actions: { quit: doNothing, restart: doNothing, tune: () => false, preset: () => false },
    toast: null,
    acknowledgements: false,
    showAcknowledgements: doNothing,
    about: false,
    showAbout: doNothing,
};

const groups: Record<string, ViewState> = {
    main,
    acknowledgements: { ...main, acknowledgements: true },
    about: { ...main, about: true },
    toast: { ...main, toast: toastModel({ id: 1, level: "info", message: "The forecast is in.", action: null }) },
    "error-toast": {
        ...main,
        toast: toastModel({
            id: 1,
            level: "error",
            message: "The forecast could not be made.",
            action: { title: "Try Again", run: doNothing },
        }),
    },
    tuner: { ...main, settings: [], tuner },
    "custom-tuner": { ...main, settings: [], tuner: { ...tuner, preset: "Custom" } },
};

const variants = ["light", "dark", "light-layout", "dark-layout"];

export const previewFixtures = Object.entries(groups).flatMap(([group, view]) =>
    variants.map((variant) => ({ name: `${group}-${variant}`, view })),
);
