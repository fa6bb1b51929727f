export interface ScriptError {
    kind: "render" | "update";
    message: string;
}

export type ScriptResult<Value = undefined> = { ok: true; value: Value } | { ok: false; error: ScriptError };

export function okResult<Value>(value: Value): ScriptResult<Value> {
    return { ok: true, value };
}

export function errorResult(error: ScriptError): ScriptResult<never> {
    return { ok: false, error };
}

export function renderFailure(): ScriptError {
    return { kind: "render", message: "the core failed to render" };
}

export function updateError(message: string): ScriptResult<never> {
    return errorResult({ kind: "update", message });
}
