#pragma once

#include "shell/elements/MacosActivatingTable.h"
#include "shell/elements/macos_ns_table_row.h"

namespace shell {

/// A table of records. Its "selection" carries the selected rows, as in "0,2,5".
class MacosNsTableView final : public ViewedAs<MacosActivatingTable> {
public:
    using Row = MacosActivatingTable::Row;
    using Column = MacosActivatingTable::Column;

    MacosNsTableView();

    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;
    void remove() override;

    ui::Hook<std::string>* valueHook(std::string_view event) override {
        return event == "selection" ? &onSelection : nullptr;
    }

    ui::Hook<std::string> onSelection;

private:
    void replaceRows(std::string_view value);
    void replaceColumns(std::string_view value);
    void applySelection() { view().selectRows(selectedIndexes_); }
    void selectionChanged();
    void activateRow(int row) const;
    void showRowMenu(int row, QPoint screenPoint) const;

    std::vector<std::shared_ptr<MacosNsTableRow>> rowElements_;
    ui::RowView::Rows selectedIndexes_; ///< may name rows that are yet to come
    std::string autosaveName_;
};

} // namespace shell
