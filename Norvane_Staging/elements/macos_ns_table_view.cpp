/*
 * Shows records in a table whose rows are matched by position to child row elements. The script
 * supplies rows, columns and selection as text, and the view's hooks bring back what the user
 * does. selectedIndexes_ holds the latest selection from either side and is applied again after
 * rows or children change.
 */
#include "shell/elements/macos_ns_table_view.h"

#include "os/main_queue.h"
#include "shell/attributes.h"
#include "shell/elements/columnAutosave.h"
#include "shell/logging.h"
#include "shell/records.h"

#include <cmath>
#include <limits>

namespace shell {
namespace {

/// A list of whole numbers, less those that no row can have.
std::optional<ui::RowView::Rows> readIndexes(std::string_view value) {
    const auto numbers = readNumbers(value);
    if (!numbers)
        return std::nullopt;
    ui::RowView::Rows indexes;
    for (const double number : *numbers) {
        // One fraction rejects the whole list, whereas a number out of range is merely dropped:
        // -1, 2, 5 gives 2 and 5, but 1.5, 2 gives nothing.
        if (number != std::trunc(number))
            return std::nullopt;
        if (number >= 0 && number <= std::numeric_limits<int>::max())
            indexes.insert(static_cast<int>(number));
    }
    return indexes;
}

} // namespace

MacosNsTableView::MacosNsTableView() {
    view().onSelect.set([this] { selectionChanged(); });
    view().onContext.set([this](int row, QPoint screenPoint) { showRowMenu(row, screenPoint); });
    view().onActivate.set([this](int row) { activateRow(row); });
    // The name is read when the hook runs, so a save uses the one set by the latest valid columns.
    view().onArrange.set([this](const auto& columns) { saveColumns(autosaveName_, columns); });
}

void MacosNsTableView::setChildren(const Children& children) {
    rowElements_ = ofKind<MacosNsTableRow>(children);
    applySelection();
}

void MacosNsTableView::setAttribute(std::string_view name, std::string_view value) {
    if (name == "rows") {
        replaceRows(value);
    } else if (name == "columns") {
        replaceColumns(value);
    } else if (name == "selected") {
        if (auto indexes = readIndexes(value)) {
            selectedIndexes_ = std::move(*indexes);
            applySelection();
        }
    } else {
        applyCommonAttribute(name, value);
    }
}

void MacosNsTableView::remove() {
    view().setRows({});
    removeView();
}

void MacosNsTableView::replaceRows(std::string_view value) {
    os::requireMainThread();
    auto rows = readRecords<Row>(value);
    if (!rows)
        logError("the table rows are not valid: " + rows.error());
    // After an error value_or yields an empty vector, so the table is emptied instead of keeping
    // its old rows.
    view().setRows(std::move(rows).value_or(std::vector<Row>()));
    applySelection();
}

void MacosNsTableView::replaceColumns(std::string_view value) {
    const auto columns = readRecords<Column>(value);
    if (!columns) {
        logError("the table columns are not valid");
        return view().setColumns({});
    }
    // Set before the view gets its columns, so that restoring and any later save use the same
    // name.
    autosaveName_ = autosaveName(*columns);
    view().setColumns(restoreColumns(autosaveName_, *columns));
}

void MacosNsTableView::selectionChanged() {
    // The user's selection replaces the script's, so a later change of rows applies it again.
    selectedIndexes_ = view().selectedRows();
    QStringList indexes;
    for (const int index : selectedIndexes_)
        indexes.append(QString::number(index));
    onSelection(indexes.join(u',').toStdString());
}

void MacosNsTableView::activateRow(int row) const {
    // There may be fewer row elements than records, and an element may have no button; either way
    // nothing happens.
    if (row < std::ssize(rowElements_) && rowElements_[row]->activate)
        rowElements_[row]->activate->onPress();
}

void MacosNsTableView::showRowMenu(int row, QPoint screenPoint) const {
    if (row < std::ssize(rowElements_) && rowElements_[row]->menu)
        rowElements_[row]->menu->menu().popup(screenPoint);
}

} // namespace shell
