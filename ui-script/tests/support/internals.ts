// The bundle as the tests evaluate it: the real entry, with a door to the modules behind it.
import { ovrel } from "../../src/main";
import { createRenderRoot } from "../../src/render/root";
import { previewFixtures } from "../../src/screens/previews";
import { shell } from "../../src/screens/shell";
import { addActivity } from "../../src/state/activities";
import { watchTuner } from "../../src/state/tuner";
import { downloadUpdate, fetchManifest } from "../../src/update/download";
import { runUpdate } from "../../src/update/flow";

const internals = {
    ovrel,
    createRenderRoot,
    previewFixtures,
    shell,
    addActivity,
    watchTuner,
    downloadUpdate,
    fetchManifest,
    runUpdate,
};

export type Internals = typeof internals;

Object.assign(globalThis, { internals });
