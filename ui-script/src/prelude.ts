// Evaluated before the bundle: gives a bare JavaScript engine the globals that React expects.
//
// Timers run on a virtual clock. A flush runs them all at once, however late they are due, so the script never waits
// in real time except through the capability "delay".

/** Ends a flush in which timers keep queueing timers. */
const maxTimersPerFlush = 100_000;

function queueTimer(callback: () => void, delay?: unknown): number {
    const id = ++globalThis.__nextTimerId;
    const wait = typeof delay === "number" && delay > 0 ? delay : 0;
    __timers.push({ id, at: __now + wait, callback });
    return id;
}

function cancelTimer(id: unknown): void {
    const index = __timers.findIndex((timer) => timer.id === id);
    if (index >= 0) {
        __timers.splice(index, 1);
    }
}

function flushTasks(): number {
    let runs = 0;
    for (; __timers.length > 0 && runs < maxTimersPerFlush; runs++) {
        // The queue is in the order of the ids, so of timers that are due together the oldest wins.
        const { id, at, callback } = __timers.reduce((next, timer) => (timer.at < next.at ? timer : next));
        cancelTimer(id);
        globalThis.__now = Math.max(__now, at);
        callback();
    }
    return runs;
}

function logAt(level: LogLevel) {
    return (...parts: unknown[]) => __consoleLog(level, parts.join(" "));
}

Object.assign(globalThis, {
    __now: 0,
    __timers: [],
    __nextTimerId: 0,
    __flushTasks: flushTasks,
    setTimeout: queueTimer,
    clearTimeout: cancelTimer,
    setImmediate: (callback: () => void) => queueTimer(callback),
    clearImmediate: cancelTimer,
    queueMicrotask: (callback: () => void) => void queueTimer(callback),
    performance: { now: () => __now },
    process: { env: { NODE_ENV: "production" } },
    console: { log: logAt("info"), warn: logAt("warn"), error: logAt("error") },
});
