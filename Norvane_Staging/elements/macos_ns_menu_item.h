/*
 * Holds a menu item's QAction, which menus add by address, along with the two halves of its
 * shortcut.
 */
#pragma once

#include "shell/Elements.h"

#include <QAction>

namespace shell {

class MacosNsMenuItem final : public Element {
public:
    MacosNsMenuItem();

    QAction& item() { return item_; }

    void setAttribute(std::string_view name, std::string_view value) override;
    ui::Hook<>* hook(std::string_view event) override { return event == "press" ? &onPress : nullptr; }

    ui::Hook<> onPress;

private:
    void pressed();
    void updateShortcut();

    QAction item_;
    QString keyEquivalent_;
    // Command on macOS, so a key equivalent without a "modifiers" attribute still needs it.
    Qt::KeyboardModifiers modifiers_ = Qt::ControlModifier;
};

} // namespace shell
