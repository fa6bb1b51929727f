// What the application says of itself.

export function AboutView({ title, version }: { title: string; version: string }) {
    return (
        <macos_ns_stack_view identifier="norvane.about" alignment="center">
            <macos_ns_text_field identifier="norvane.about.title" text={title} />
            <macos_ns_text_field identifier="norvane.about.version" text={`Version ${version}`} />
            <macos_ns_text_field
                identifier="norvane.about.description"
                text="An Earth-sized world that keeps living while you look elsewhere."
            />
        </macos_ns_stack_view>
    );
}

export function AcknowledgementsView({ close }: { close: () => void }) {
    return (
        <macos_ns_stack_view identifier="norvane.acknowledgements" distribution="fill" padding={20} spacing={12}>
            <macos_ns_stack_view orientation="vertical" spacing={2}>
                <macos_ns_text_field
                    identifier="norvane.acknowledgements.title"
                    text="Acknowledgements"
                    font="title2"
                />
                <macos_ns_text_field
                    identifier="norvane.acknowledgements.subtitle"
                    text="Norvane is built with these open-source packages, under these licenses."
                    font="caption"
                    color="secondary"
                />
            </macos_ns_stack_view>
            <macos_ns_text_view identifier="norvane.acknowledgements.text" resource="Acknowledgements" />
            <macos_ns_stack_view orientation="horizontal" distribution="fill">
                <macos_ns_spacer />
                <macos_ns_button identifier="norvane.acknowledgements.close" title="Done" primary onPress={close} />
            </macos_ns_stack_view>
        </macos_ns_stack_view>
    );
}
