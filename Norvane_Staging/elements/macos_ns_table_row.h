#pragma once

#include "shell/elements/macos_ns_button.h"
#include "shell/elements/macos_ns_menu.h"

namespace shell {

/// What the user can do with one row of a table. Either may be null.
class MacosNsTableRow final : public Element {
public:
    void setChildren(const Children& children) override {
        activate = firstOfKind<MacosNsButton>(children);
        menu = firstOfKind<MacosNsMenu>(children);
    }

    std::shared_ptr<MacosNsButton> activate;
    std::shared_ptr<MacosNsMenu> menu;
};

} // namespace shell
