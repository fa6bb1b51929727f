import type { ReactNode } from "react";
import createReconciler from "react-reconciler";
import { ConcurrentRoot } from "react-reconciler/constants";
import { hostConfig } from "./host-config";
import { newInstance } from "./instance";

export interface RenderRoot {
    /** Returns once the commands are out; `failed` says that an error was thrown and nothing caught it. */
    render(element: ReactNode): { failed: boolean };
}

export function createRenderRoot(): RenderRoot {
    let failed = false;
    const ignore = () => {};

    // The declared type also demands the members of the features that we do without.
    const reconciler = createReconciler(hostConfig as unknown as Parameters<typeof createReconciler>[0]);
    const container: unknown = reconciler.createContainer(
        newInstance("root"),
        ConcurrentRoot,
        /* hydrationCallbacks */ null,
        /* isStrictMode */ false,
        /* concurrentUpdatesByDefaultOverride */ null,
        /* identifierPrefix */ "",
        /* onUncaughtError */ () => (failed = true),
        /* onCaughtError */ ignore,
        /* onRecoverableError */ ignore,
        /* onDefaultTransitionIndicator */ ignore,
        /* transitionCallbacks */ null,
    );

    return {
        render(element) {
            failed = false;
            reconciler.updateContainer(element, container, null, ignore);
            __flushTasks();
            return { failed };
        },
    };
}

/** Mounts the application, once; later renders come from changes of state inside it. */
export function renderApp(element: ReactNode): { failed: boolean } {
    return createRenderRoot().render(element);
}
