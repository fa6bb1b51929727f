#pragma once

#include "shell/elements/MacosSourceTable.h"
#include "shell/elements/macos_ns_button.h"
#include "shell/elements/macos_ns_menu.h"

#include <optional>

namespace shell {

/// A sidebar list. Choosing a row presses the child button at the same place, and a child menu is every row's context
/// menu. A right click is a choice too: its menu waits for the script's answer, so that it fits the newly chosen row.
class MacosNsSourceList final : public ViewedAs<MacosSourceTable> {
public:
    using Row = MacosSourceTable::Row;

    MacosNsSourceList();

    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;
    void remove() override;

private:
    void replaceRows(std::string_view value);
    void select(std::int64_t row);
    void applySelection();
    void selectionChanged() const;
    void contextClick(int row);
    void schedulePendingMenu();
    void showPendingMenu();
    void popUpRowMenu(int row) const;

    Buttons rowActions_;
    std::shared_ptr<MacosNsMenu> menu_;
    std::int64_t selected_ = -1; ///< the script's choice, which may be a row that is yet to come
    std::optional<int> pendingMenuRow_;
};

} // namespace shell
