/*
 * Shows a glyph button that opens a menu of its item children just below itself. Children fill the
 * menu, and attributes set the glyph and the label, which serves as both accessible name and
 * tooltip.
 */
#include "shell/elements/macos_ns_menu_button.h"

#include "shell/attributes.h"
#include "shell/elements/macos_ns_menu_item.h"
#include "ui/plain_text.h"

namespace shell {
namespace {

constexpr QSize buttonSize(22, 22);
constexpr double glyphSize = 18;
constexpr int menuGap = 4;

} // namespace

MacosNsMenuButton::MacosNsMenuButton() {
    // Gives the button its image-only look and fixed size even if no glyph is ever set.
    setGlyph(std::nullopt);
    connect(&view(), &QPushButton::clicked, this, &MacosNsMenuButton::pressed);
}

void MacosNsMenuButton::setChildren(const Children& children) {
    menu_->clear();
    for (const auto& child : ofKind<MacosNsMenuItem>(children))
        menu_->addAction(&child->item());
}

void MacosNsMenuButton::setAttribute(std::string_view name, std::string_view value) {
    if (name == "glyph") {
        setGlyph(ui::loadGlyph(value, glyphSize));
    } else if (name == "label") {
        view().setAccessibleName(readText(value));
        view().setToolTip(ui::plainToolTip(readText(value)));
    } else {
        applyCommonAttribute(name, value);
    }
}

void MacosNsMenuButton::setGlyph(std::optional<ui::Glyph> glyph) {
    view().setLook({.glyph = std::move(glyph), .imageOnly = true});
    view().setFixedSize(buttonSize);
}

// An empty menu does not open. Otherwise its corner goes 4 below the button's lower left: at a
// height of 22, that is 26 below the button's top.
void MacosNsMenuButton::pressed() {
    if (!menu_->isEmpty())
        menu_->popup(view().mapToGlobal(QPoint(0, view().height() + menuGap)));
}

} // namespace shell
