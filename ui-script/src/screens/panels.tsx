// The two sidebars of knobs: the settings beside the planet, and the tuner.
import type { ReactNode } from "react";
import type { Knob, Tuner } from "../runtime/catalogue";
import type { Actions } from "../state/app-root";
import { capitalizeFirst } from "./format";
import { KnobControl, type KnobControlProps } from "./knob-control";

function Sidebar({ identifier, children }: { identifier: string; children: ReactNode }) {
    return (
        <macos_ns_visual_effect_view identifier={identifier} material="sidebar" blendingMode="behindWindow">
            <macos_ns_scroll_view identifier={`${identifier}.scroll`}>
                <macos_ns_stack_view distribution="pack" padding={20} spacing={20}>
                    {children}
                </macos_ns_stack_view>
            </macos_ns_scroll_view>
        </macos_ns_visual_effect_view>
    );
}

function Group({ identifier, title, children }: { identifier: string; title: string; children: ReactNode }) {
    return (
        <macos_ns_stack_view identifier={identifier} spacing={10}>
            <macos_ns_text_field identifier={`${identifier}.title`} text={title} font="headline" />
            {children}
        </macos_ns_stack_view>
    );
}

/** A group for each stage, in the order in which the stages first appear. */
function StageGroups({ knobs, tune, within }: { knobs: Knob[] } & Required<Omit<KnobControlProps, "knob">>) {
    const stages = [...new Set(knobs.map((knob) => knob.stage))];
    return stages.map((stage) => (
        <Group key={stage} identifier={`${within}.${stage}`} title={capitalizeFirst(stage)}>
            {knobs
                .filter((knob) => knob.stage === stage)
                .map((knob) => (
                    <KnobControl key={`${stage}.${knob.name}`} knob={knob} tune={tune} within={within} />
                ))}
        </Group>
    ));
}

function PresetChoice({ tuner, preset }: { tuner: Tuner } & Pick<Actions, "preset">) {
    const isListed = (name: string) => tuner.presets.includes(name);
    return (
        <macos_ns_stack_view identifier="norvane.tuner.preset" orientation="horizontal" alignment="center" spacing={8}>
            <macos_ns_text_field identifier="norvane.tuner.preset.label" text="Preset:" />
            <macos_ns_pop_up_button
                identifier="norvane.tuner.preset.choice"
                options={isListed(tuner.preset) ? tuner.presets : [...tuner.presets, tuner.preset]}
                selected={tuner.preset}
                // "Custom" only names the user's own values. Saving it as a preset would wipe them.
                onChange={(name) => isListed(name) && preset(name)}
            />
        </macos_ns_stack_view>
    );
}

interface SettingsPanelProps extends Pick<Actions, "tune"> {
    settings: Knob[];
    version: string;
    acknowledge: () => void;
}

export function SettingsPanel({ settings, version, tune, acknowledge }: SettingsPanelProps) {
    return (
        <Sidebar identifier="norvane.panel">
            <macos_ns_text_field identifier="norvane.panel.title" text="Settings" font="title2" />
            <StageGroups knobs={settings} tune={tune} within="norvane.panel" />
            <macos_ns_text_field identifier="norvane.panel.version" text={`Version ${version}`} color="secondary" />
            <macos_ns_button
                identifier="norvane.panel.acknowledgements"
                title="Acknowledgements"
                onPress={acknowledge}
            />
        </Sidebar>
    );
}

export function TunerPanel({ tuner, tune, preset, restart }: { tuner: Tuner } & Omit<Actions, "quit">) {
    return (
        <Sidebar identifier="norvane.tuner">
            <PresetChoice tuner={tuner} preset={preset} />
            <StageGroups knobs={tuner.knobs} tune={tune} within="norvane.tuner" />
            <Group identifier="norvane.tuner.engine" title="Engine">
                <macos_ns_button
                    identifier="norvane.tuner.restart"
                    title="Restart Engine"
                    glyph="refresh"
                    onPress={restart}
                />
            </Group>
        </Sidebar>
    );
}
