import type { Actions, AppState } from "../state/app-root";
import { useViewState, type ViewState } from "../state/view-state";
import { Screen } from "./screen";

function AppView({ state, actions }: { state: AppState; actions: Actions }) {
    return <Screen view={useViewState(state, actions)} />;
}

export const shell = {
    token: "macos",
    norvane: (state: AppState, actions: Actions) => <AppView state={state} actions={actions} />,
    /** Draws a state that is ready made, such as a preview. */
    view: (view: ViewState) => <Screen view={view} />,
};
