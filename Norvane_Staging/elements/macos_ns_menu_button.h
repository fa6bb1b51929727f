#pragma once

#include "shell/Elements.h"
#include "ui/push_button.h"

#include <QMenu>

namespace shell {

/// A small borderless glyph that pops up a menu of its item children.
class MacosNsMenuButton final : public ViewedAs<ui::PushButton> {
public:
    MacosNsMenuButton();

    QMenu& menu() const { return *menu_; }

    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;

private:
    void setGlyph(std::optional<ui::Glyph> glyph);
    void pressed();

    QMenu* menu_ = new QMenu(&view());
};

} // namespace shell
