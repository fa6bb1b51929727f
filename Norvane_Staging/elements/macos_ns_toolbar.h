#pragma once

#include "shell/Elements.h"
#include "ui/toolbar_view.h"

namespace shell {

class MacosNsToolbarItem;

/// A row of toolbar items, for a window to install.
class MacosNsToolbar final : public Element {
public:
    MacosNsToolbar();

    ui::ToolbarView& bar() const { return *bar_; }

    void setChildren(const Children& children) override;

private:
    void rebuild();

    ui::Owned<ui::ToolbarView> bar_ = ui::makeOwned<ui::ToolbarView>();
    std::vector<std::shared_ptr<MacosNsToolbarItem>> items_;
};

} // namespace shell
