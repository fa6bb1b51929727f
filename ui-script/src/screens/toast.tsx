import type { ToastModel } from "../state/view-state";

export function ToastView({ toast: { symbol, color, message, action, close } }: { toast: ToastModel }) {
    return (
        <macos_ns_toast identifier="norvane.toast">
            <macos_ns_stack_view orientation="horizontal" alignment="center" spacing={10} padding={12}>
                <macos_ns_glyph name={symbol} color={color} size={16} />
                <macos_ns_text_field identifier="norvane.toast.message" text={message} />
                {action && (
                    <macos_ns_button
                        identifier="norvane.toast.action"
                        title={action.title}
                        primary
                        onPress={action.run}
                    />
                )}
                <macos_ns_button
                    identifier="norvane.toast.close"
                    title="Close"
                    glyph="close"
                    imageOnly
                    onPress={close}
                />
            </macos_ns_stack_view>
        </macos_ns_toast>
    );
}
