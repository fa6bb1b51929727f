import { memo } from "react";
import type { Knob } from "../runtime/catalogue";
import type { Actions } from "../state/app-root";
import { capitalizeFirst, formatKnobValue } from "./format";

/** With more tick marks than this, a slider is continuous. */
const maxSteps = 20;

/** A switch is on from this value up, as the world engine reads it. */
const switchThreshold = 0.5;

export interface KnobControlProps extends Pick<Actions, "tune"> {
    knob: Knob;
    /** The identifier of the panel. */
    within?: string;
}

interface ControlProps {
    knob: Knob;
    identifier: string;
    onChange: (payload: string) => boolean;
}

function stepCount({ kind, least, most }: Knob): number {
    const values = most - least + 1;
    return kind === "whole" && values <= maxSteps ? values : 0;
}

function SwitchKnob({ knob, identifier, onChange }: ControlProps) {
    return (
        <macos_ns_check_box
            identifier={identifier}
            title={capitalizeFirst(knob.name)}
            checked={knob.value >= switchThreshold}
            onChange={onChange}
        />
    );
}

function SliderKnob({ knob, identifier, onChange }: ControlProps) {
    return (
        <macos_ns_stack_view identifier={identifier} spacing={2}>
            <macos_ns_stack_view identifier={`${identifier}.row`} orientation="horizontal" distribution="fill">
                <macos_ns_text_field identifier={`${identifier}.label`} text={`${capitalizeFirst(knob.name)}:`} />
                <macos_ns_spacer />
                <macos_ns_text_field
                    identifier={`${identifier}.value`}
                    text={formatKnobValue(knob)}
                    color="secondary"
                />
            </macos_ns_stack_view>
            <macos_ns_slider
                identifier={`${identifier}.slider`}
                minimum={knob.least}
                maximum={knob.most}
                value={knob.value}
                steps={stepCount(knob)}
                onChange={onChange}
            />
        </macos_ns_stack_view>
    );
}

const controls = { switch: SwitchKnob, number: SliderKnob, whole: SliderKnob };

/** A knob of any other kind has no control, and fails the render. */
export const KnobControl = memo(function KnobControl({ knob, tune, within = "norvane.tuner" }: KnobControlProps) {
    const Control = controls[knob.kind];
    return (
        <Control
            knob={knob}
            identifier={`${within}.${knob.stage}.${knob.name}`}
            onChange={(payload) => tune(knob, Number(payload))}
        />
    );
});
