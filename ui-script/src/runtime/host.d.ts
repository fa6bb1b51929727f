// What the script host and the prelude define beside the language's own globals.

type LogLevel = "info" | "warn" | "error";

declare var __commit: ((command: string) => void) | undefined;
declare var __capability: ((name: string, payload: string) => string) | undefined;
declare var __startCapability: ((name: string, payload: string) => number) | undefined;
declare function __consoleLog(level: LogLevel, message: string): void;

/** The host, with an optional port, that publishes this build's updates. */
declare const __artifactHost: string | undefined;

/** The virtual clock, in milliseconds. */
declare var __now: number;
declare var __timers: { id: number; at: number; callback: () => void }[];
declare var __nextTimerId: number;

/** Runs the queued timers, React's pending work among them, and returns how many ran. */
declare function __flushTasks(): number;
