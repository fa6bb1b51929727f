import type { Tuner } from "../runtime/catalogue";
import type { ViewState } from "../state/view-state";
import { AboutView, AcknowledgementsView } from "./about";
import { SettingsPanel, TunerPanel } from "./panels";
import { ToastView } from "./toast";

function MainScreen({ view }: { view: ViewState }) {
    const { title, version, actions } = view;
    return (
        <macos_ns_application activationPolicy="regular" onQuit={actions.quit} onAbout={() => view.showAbout(true)}>
            <macos_ns_window title={title} width={960} height={600} visible onClose={actions.quit}>
                <macos_ns_overlay identifier="norvane.root">
                    <macos_ns_split_view identifier="norvane.layout" widths={[280]} fixed="trailing">
                        <macos_ns_engine_view identifier="norvane.world" />
                        <SettingsPanel
                            settings={view.settings}
                            version={version}
                            tune={actions.tune}
                            acknowledge={() => view.showAcknowledgements(true)}
                        />
                    </macos_ns_split_view>
                    {view.toast && <ToastView toast={view.toast} />}
                    {view.acknowledgements && (
                        <macos_ns_sheet
                            identifier="norvane.acknowledgements.sheet"
                            title="Acknowledgements"
                            width={560}
                            height={560}
                        >
                            <AcknowledgementsView close={() => view.showAcknowledgements(false)} />
                        </macos_ns_sheet>
                    )}
                </macos_ns_overlay>
            </macos_ns_window>
            <macos_ns_window
                title={`About ${title}`}
                width={440}
                height={220}
                visible={view.about}
                onClose={() => view.showAbout(false)}
            >
                <AboutView title={title} version={version} />
            </macos_ns_window>
        </macos_ns_application>
    );
}

function TunerScreen({ view: { title, actions }, tuner }: { view: ViewState; tuner: Tuner }) {
    return (
        <macos_ns_application activationPolicy="regular" onQuit={actions.quit}>
            <macos_ns_window title={`${title} Tuner`} width={360} height={720} visible onClose={actions.quit}>
                <TunerPanel tuner={tuner} tune={actions.tune} preset={actions.preset} restart={actions.restart} />
            </macos_ns_window>
        </macos_ns_application>
    );
}

export function Screen({ view }: { view: ViewState }) {
    return view.tuner === null ? <MainScreen view={view} /> : <TunerScreen view={view} tuner={view.tuner} />;
}
