import type { Knob } from "../runtime/catalogue";

const significantDigits = 3;

export function capitalizeFirst(text: string): string {
    return text.charAt(0).toUpperCase() + text.slice(1);
}

export function formatKnobValue({ kind, value, unit }: Knob): string {
    // Reading the rounded text back as a number drops its trailing zeros and its exponent.
    const number = kind === "whole" ? value.toFixed(0) : String(Number(value.toPrecision(significantDigits)));
    return unit === "" ? number : `${number} ${unit}`;
}
