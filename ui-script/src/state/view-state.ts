import { useState } from "react";
import { dismiss, useActivities, type ActivityAction, type ActivityEntry } from "./activities";
import type { Actions, AppState } from "./app-root";

export interface ToastModel {
    symbol: "info" | "warning";
    color: "secondary" | "systemRed";
    message: string;
    action: ActivityAction | null;
    close(): void;
}

/** All that the screens draw; they keep no state of their own. */
export interface ViewState extends AppState {
    actions: Actions;
    toast: ToastModel | null;
    acknowledgements: boolean;
    showAcknowledgements(shown: boolean): void;
    about: boolean;
    showAbout(shown: boolean): void;
}

function runActivityAction(entry: ActivityEntry): void {
    dismiss(entry.id);
    entry.action?.run();
}

export function toastModel(entry: ActivityEntry): ToastModel {
    const isError = entry.level === "error";
    return {
        symbol: isError ? "warning" : "info",
        color: isError ? "systemRed" : "secondary",
        message: entry.message,
        action: entry.action && { title: entry.action.title, run: () => runActivityAction(entry) },
        close: () => dismiss(entry.id),
    };
}

export function useViewState(state: AppState, actions: Actions): ViewState {
    const { toast } = useActivities();
    const [acknowledgements, showAcknowledgements] = useState(false);
    const [about, showAbout] = useState(false);
    return {
        ...state,
        actions,
        toast: toast && toastModel(toast),
        acknowledgements,
        showAcknowledgements,
        about,
        showAbout,
    };
}
