// Short messages for the user. Any module may add one; the toast shows the newest.
import { useEffect, useState, useSyncExternalStore } from "react";
import { startCapability } from "../runtime/capabilities";

export interface ActivityAction {
    title: string;
    run: () => void;
}

export interface ActivityEntry {
    id: number;
    level: "info" | "error";
    message: string;
    action: ActivityAction | null;
}

const maxMessageLength = 80;
const toastMilliseconds = 4000;

// React finds a change by identity, so these two are replaced and never changed in place.
let activityList: readonly ActivityEntry[] = [];
let dismissedIds: ReadonlySet<number> = new Set();

let nextActivityId = 1;
const activityListeners = new Set<() => void>();

function subscribeActivities(listener: () => void): () => void {
    activityListeners.add(listener);
    return () => activityListeners.delete(listener);
}

function notifyListeners(): void {
    activityListeners.forEach((listener) => listener());
}

function truncateMessage(message: string): string {
    return message.length > maxMessageLength ? `${message.slice(0, maxMessageLength).trimEnd()}…` : message;
}

/** What needs the user's attention stays until it is closed. */
function isSticky(entry: ActivityEntry): boolean {
    return entry.level === "error" || entry.action !== null;
}

/** A long message is shortened for the toast; the log gets all of it. */
export function addActivity(
    message: string,
    { level = "info", action = null }: Partial<Pick<ActivityEntry, "level" | "action">> = {},
): void {
    const entry = { id: nextActivityId++, level, message: truncateMessage(message), action };
    console[level === "error" ? "error" : "log"](message);
    activityList = [entry, ...activityList];
    notifyListeners();
}

export function dismiss(id: number): void {
    dismissedIds = new Set(dismissedIds).add(id);
    notifyListeners();
}

export function useActivities() {
    const activities = useSyncExternalStore(subscribeActivities, () => activityList);
    const dismissed = useSyncExternalStore(subscribeActivities, () => dismissedIds);
    const [expiredId, setExpiredId] = useState<number | null>(null);
    const newest = activities[0] ?? null;

    useEffect(() => {
        let current = true;
        if (newest !== null && !isSticky(newest)) {
            void startCapability("delay", { milliseconds: toastMilliseconds }).then(() => {
                if (current) {
                    setExpiredId(newest.id);
                }
            });
        }
        return () => void (current = false);
    }, [newest]);

    const shows = newest !== null && !dismissed.has(newest.id) && newest.id !== expiredId;
    return { activities, toast: shows ? newest : null, dismiss };
}
