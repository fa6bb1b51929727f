import { renderApp } from "./render/root";
import { errorResult, okResult, renderFailure, type ScriptResult } from "./runtime/result";
import { AppRoot, type Shell } from "./state/app-root";
import { isHealthRun, runUpdate } from "./update/flow";

/**
 * Draws the interface and starts the update flow. Only a health check fails over a render that failed: an ordinary
 * start goes on, since an update may be what repairs it.
 */
export function bootApp(shell: Shell): ScriptResult {
    const { failed } = renderApp(<AppRoot shell={shell} />);
    void runUpdate({ remote: true });
    __flushTasks();
    return failed && isHealthRun() ? errorResult(renderFailure()) : okResult(undefined);
}
