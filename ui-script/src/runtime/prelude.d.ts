// The prelude's stand-ins for a browser's globals. Apart from host.d.ts because the tests have Node.js's own.

declare function setTimeout(callback: () => void, milliseconds?: number): number;
declare function clearTimeout(id: number): void;
declare const console: Record<"log" | "warn" | "error", (...parts: unknown[]) => void>;
