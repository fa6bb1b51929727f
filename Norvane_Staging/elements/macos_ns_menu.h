#pragma once

#include "shell/Elements.h"

#include <QMenu>

namespace shell {

/// A menu of items and separators, for the main menu or as a context menu.
class MacosNsMenu final : public Element {
public:
    /// Open it with `popup`: `exec` would run an event loop in which the element can die.
    QMenu& menu() const { return *menu_; }
    const QString& title() const { return title_; }

    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;

private:
    ui::Owned<QMenu> menu_ = ui::makeOwned<QMenu>();
    QString title_;
};

} // namespace shell
