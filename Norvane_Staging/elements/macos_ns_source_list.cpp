/*
 * Ties the rows of a list to child buttons by position, and to one shared context menu. Choosing a
 * row presses its button, and the script may answer with a new selection or new children. A right
 * click also notes its row in pendingMenuRow_; the menu then opens from the main queue after that
 * answer, or without waiting for one if the row was already selected.
 */
#include "shell/elements/macos_ns_source_list.h"

#include "base/number_text.h"
#include "os/main_queue.h"
#include "shell/logging.h"
#include "shell/records.h"

#include <utility>

namespace shell {
namespace {

constexpr int menuIndent = 24;

} // namespace

MacosNsSourceList::MacosNsSourceList() {
    view().onSelect.set([this] { selectionChanged(); });
    view().onContext.set([this](int row, QPoint) { contextClick(row); });
}

void MacosNsSourceList::setChildren(const Children& children) {
    rowActions_ = ofKind<MacosNsButton>(children);
    // The earlier menu is kept when the new children have none.
    if (auto menu = firstOfKind<MacosNsMenu>(children))
        menu_ = std::move(menu);
    applySelection();
    if (pendingMenuRow_)
        schedulePendingMenu();
}

void MacosNsSourceList::setAttribute(std::string_view name, std::string_view value) {
    if (name == "rows")
        replaceRows(value);
    else if (const auto row = base::parse_number<std::int64_t>(value); row && name == "selected")
        select(*row);
    else
        applyCommonAttribute(name, value);
}

void MacosNsSourceList::remove() {
    view().setRows({});
    removeView();
}

void MacosNsSourceList::replaceRows(std::string_view value) {
    os::requireMainThread();
    auto rows = readRecords<Row>(value);
    if (!rows)
        return logError("the source list rows are not valid: " + rows.error());
    view().setRows(std::move(*rows));
    applySelection();
}

void MacosNsSourceList::select(std::int64_t row) {
    selected_ = row;
    applySelection();
    // True when the script has chosen the row that was right-clicked; an empty pending row never
    // equals a number.
    if (pendingMenuRow_ == selected_)
        schedulePendingMenu();
}

void MacosNsSourceList::applySelection() {
    // A number that does not fit an int becomes -1 instead of wrapping round to some other row.
    view().selectRows({std::in_range<int>(selected_) ? static_cast<int>(selected_) : -1});
}

void MacosNsSourceList::selectionChanged() const {
    const auto& rows = view().selectedRows();
    if (!rows.empty() && *rows.begin() < std::ssize(rowActions_))
        rowActions_[*rows.begin()]->onPress();
}

void MacosNsSourceList::contextClick(int row) {
    if (row >= std::ssize(rowActions_) || !view().isRowEnabled(row))
        return;
    // Must be read before selectRows changes the answer. For a row that was already selected the
    // script need not send anything new, so the menu is scheduled here.
    const bool wasSelected = view().selectedRows().contains(row);
    view().selectRows({row});
    rowActions_[row]->onPress();
    pendingMenuRow_ = row;
    if (wasSelected)
        schedulePendingMenu();
}

void MacosNsSourceList::schedulePendingMenu() {
    os::postToMainQueue(*this, [this] { showPendingMenu(); });
}

void MacosNsSourceList::showPendingMenu() {
    os::requireMainThread();
    // The exchange empties the pending row, so two queued posts open the menu once.
    if (const auto row = std::exchange(pendingMenuRow_, std::nullopt))
        popUpRowMenu(*row);
}

void MacosNsSourceList::popUpRowMenu(int row) const {
    if (!menu_ || row >= view().rowCount())
        return;
    const QRect frame = view().rowRect(row);
    menu_->menu().popup(view().viewport()->mapToGlobal(frame.topLeft() + QPoint(menuIndent, frame.height())));
}

} // namespace shell
