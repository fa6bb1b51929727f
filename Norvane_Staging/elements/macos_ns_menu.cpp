/*
 * Fills a QMenu from item and separator children, in their order, and skips children of other
 * kinds.
 */
#include "shell/elements/macos_ns_menu.h"

#include "shell/attributes.h"
#include "shell/elements/macos_ns_menu_item.h"
#include "shell/elements/macos_ns_menu_separator.h"
#include "ui/plain_text.h"

namespace shell {

void MacosNsMenu::setChildren(const Children& children) {
    // QMenu deletes only the actions it owns, so those held by the child elements survive this.
    menu_->clear();
    for (const auto& child : children) {
        if (auto* item = dynamic_cast<MacosNsMenuItem*>(child.get()))
            menu_->addAction(&item->item());
        else if (auto* separator = dynamic_cast<MacosNsMenuSeparator*>(child.get()))
            menu_->addAction(&separator->item());
    }
}

void MacosNsMenu::setAttribute(std::string_view name, std::string_view value) {
    if (name == "title") {
        // Kept as read, since the application compares it with "File" and "Help".
        title_ = readText(value);
        menu_->setTitle(ui::plainTitle(title_));
    }
}

} // namespace shell
