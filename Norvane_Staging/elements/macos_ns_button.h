#pragma once

#include "shell/Elements.h"
#include "ui/push_button.h"

namespace shell {

/// A push button. Segmented controls, table rows and source lists keep unseen ones for their `onPress` alone.
class MacosNsButton final : public ViewedAs<ui::PushButton> {
public:
    MacosNsButton();

    void setAttribute(std::string_view name, std::string_view value) override;
    ui::Hook<>* hook(std::string_view event) override { return event == "press" ? &onPress : nullptr; }

    ui::Hook<> onPress;

    /// Called after each attribute but the common ones, for a toolbar item that stands in for the button.
    ui::Hook<> onChange;

private:
    void applyStyle();

    std::string glyph_;
    ui::PushButton::Look look_;
};

using Buttons = std::vector<std::shared_ptr<MacosNsButton>>;

} // namespace shell
