// The element kinds of the shell, with the attributes and events of each. Sizes are in points.
import type { ReactNode } from "react";

export type GlyphName = "close" | "refresh" | "info" | "warning";
export type GlyphColor = "secondary" | "tertiary" | "controlAccentColor" | "systemYellow" | "systemRed";

/** Returning false refuses the change: the control goes back to what its attributes say. */
type ChangeHandler<Payload extends string = string> = (payload: Payload) => boolean | void;

interface View {
    identifier?: string;
    hidden?: boolean;
}

interface Parent {
    children?: ReactNode;
}

interface Application extends Parent {
    activationPolicy?: "regular" | "accessory";
    onQuit?: () => void;
    onAbout?: () => void;
}

interface Panel extends Parent {
    title?: string;
    width?: number;
    height?: number;
}

interface Window extends Panel {
    visible?: boolean;
    busy?: boolean;
    /** Each new value brings a visible window to the front. */
    raise?: number;
    onClose?: () => void;
}

interface Stack extends View, Parent {
    orientation?: "vertical" | "horizontal";
    /** Cannot be taken back. */
    alignment?: "center";
    distribution?: "pack" | "fill" | "center";
    spacing?: number;
    padding?: number;
    width?: number;
}

interface Split extends View, Parent {
    /** The width of the fixed pane. */
    widths?: [number] | [];
    fixed?: "leading" | "trailing";
}

interface VisualEffect extends View, Parent {
    material?: "sidebar";
    blendingMode?: "behindWindow";
}

interface MenuItem {
    identifier?: string;
    title?: string;
    enabled?: boolean;
    state?: "on" | "off";
    keyEquivalent?: string;
    modifiers?: ("command" | "shift" | "option")[];
    onPress?: () => void;
}

interface ToolbarItem extends Parent {
    /** "flexible-space" makes the item a gap that stretches. */
    identifier?: string;
    label?: string;
    centered?: boolean;
}

interface Button extends View {
    title?: string;
    glyph?: GlyphName;
    imageOnly?: boolean;
    selected?: boolean;
    enabled?: boolean;
    /** Pressed by Return. */
    primary?: boolean;
    /** Pressed by Escape. */
    cancel?: boolean;
    destructive?: boolean;
    onPress?: () => void;
}

interface Slider extends View {
    minimum?: number;
    maximum?: number;
    value?: number;
    /** How many values the slider rests on; 0 for any value. */
    steps?: number;
    onChange?: ChangeHandler;
}

interface TextField extends View {
    text?: string;
    font?: "largeTitle" | "title2" | "headline" | "caption" | "mono";
    color?: "secondary" | "tertiary";
    selectable?: boolean;
    /** Cannot be taken back. */
    wraps?: true;
}

type TableColumnKey = "name" | "size" | "status" | "imported" | "device" | "alsoIn";

/** Each child is the `macos_ns_table_row` of one row. */
interface Table extends View, Parent {
    columns?: { key: TableColumnKey; title: string; width: number }[];
    rows?: Record<TableColumnKey | "identifier" | "symbol", string>[];
    selected?: number[];
    /** The indexes of the selected rows, joined by commas. */
    onSelection?: (indexes: string) => void;
}

/** The children are a button for each row, pressed when the row is chosen, and at most one context menu. */
interface SourceList extends View, Parent {
    rows?: { identifier: string; name: string; detail: string; icon: string; stale: boolean; disabled: boolean }[];
    selected?: number;
    showMenu?: boolean;
}

export interface NativeElements {
    macos_ns_application: Application;
    macos_ns_window: Window;
    macos_ns_sheet: View & Panel;
    macos_ns_toast: View & Parent;

    macos_ns_stack_view: Stack;
    macos_ns_split_view: Split;
    macos_ns_scroll_view: View & Parent;
    macos_ns_overlay: View & Parent;
    macos_ns_visual_effect_view: VisualEffect;
    macos_ns_spacer: View;
    macos_ns_engine_view: View;

    macos_ns_menu: Parent & { title?: string };
    macos_ns_menu_item: MenuItem;
    macos_ns_menu_separator: { children?: never };
    macos_ns_menu_button: View & Parent & { glyph?: GlyphName; label?: string };
    macos_ns_toolbar: Parent;
    macos_ns_toolbar_item: ToolbarItem;

    macos_ns_button: Button;
    macos_ns_check_box: View & { title?: string; checked?: boolean; onChange?: ChangeHandler<"0" | "1"> };
    macos_ns_slider: Slider;
    macos_ns_pop_up_button: View & { options?: string[]; selected?: string; onChange?: ChangeHandler };
    /** The children are a button for each segment, pressed when the segment is chosen. */
    macos_ns_segmented_control: View & Parent & { segments?: string[]; selected?: number };
    macos_ns_progress_indicator: View & { animating?: boolean };
    macos_ns_text_field: TextField;
    /** Shows a rich-text file from the bundle's resources. */
    macos_ns_text_view: View & { resource?: string };
    macos_ns_glyph: View & { name?: GlyphName; color?: GlyphColor; size?: number };
    macos_ns_info_grid: View & { rows?: { label: string; value: string }[] };

    macos_ns_table_view: Table;
    /** The children are a button, pressed when the row is activated, and the row's context menu. */
    macos_ns_table_row: Parent;
    macos_ns_source_list: SourceList;
}
