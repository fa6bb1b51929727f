/*
 * Shows rows under columns that the user can move and resize, and reports activated rows and new
 * arrangements through callbacks. columns_ stays in the order it was set in and holds the wanted
 * widths, while the header knows the order on screen. A user's change updates the width if need
 * be, sets rearranged_ and fits the table again; the release of the mouse then sends one report.
 * fitting_ marks the table's own resizing, which must not count as the user's.
 */
#include "shell/elements/MacosActivatingTable.h"

#include "os/main_queue.h"
#include "shell/attributes.h"
#include "shell/records.h"
#include "ui/glyph.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace shell {
namespace {

using Row = MacosActivatingTable::Row;

constexpr int tableRowHeight = 24;
constexpr int leastColumnWidth = 48; ///< unless it starts narrower
constexpr int cellInset = 4;
constexpr int symbolSize = 14;
constexpr int nameInset = 24;
constexpr ui::TextStyle cellStyle{.size = 12};

// Ties a column's key to the member it shows. A column whose key is not listed here gets empty
// cells.
constexpr std::pair<QStringView, QString Row::*> shownMembers[] = {
    {u"name", &Row::name},         {u"size", &Row::size},     {u"status", &Row::status},
    {u"imported", &Row::imported}, {u"device", &Row::device}, {u"alsoIn", &Row::alsoIn},
};

} // namespace

Row Row::read(Members& members) {
    return {
        .identifier = members.text("identifier"),
        .name = members.text("name"),
        .size = members.text("size"),
        .status = members.text("status"),
        .imported = members.text("imported"),
        .device = members.text("device"),
        .alsoIn = members.text("alsoIn"),
        .symbol = members.text("symbol"),
    };
}

MacosActivatingTable::Column MacosActivatingTable::Column::read(Members& members) {
    Column column{
        .key = members.text("key"), .title = members.text("title"), .width = toLength(members.number("width"))};
    // A column that starts at 200 can be narrowed to 48, one that starts at 30 stays at 30 or
    // more.
    column.leastWidth = std::min(column.width, leastColumnWidth);
    return column;
}

MacosActivatingTable::MacosActivatingTable() : RowView(tableRowHeight, 0) {
    setSelectionMode(ExtendedSelection);
    header()->setStretchLastSection(false); // it would never shrink back
    header()->setFirstSectionMovable(true);
    // The header's own minimum is switched off because columnResized applies a separate limit to
    // each column.
    header()->setMinimumSectionSize(0);
    header()->setTextElideMode(Qt::ElideRight);
    // Mouse events on the header go to its viewport, so that is where the filter has to sit.
    header()->viewport()->installEventFilter(this);
    connect(header(), &QHeaderView::sectionMoved, this, &MacosActivatingTable::columnsRearranged);
    connect(header(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
}

void MacosActivatingTable::setRows(std::vector<Row> rows) {
    replaceRows(rows_, std::move(rows));
}

void MacosActivatingTable::setColumns(Columns columns) {
    // New titles and the fit below can resize sections, which columnResized must ignore. The guard
    // restores the earlier value, so the inner one in fitTable does not end this one early.
    const QScopedValueRollback fitting(fitting_, true);
    setColumnTitles({}); // or the header would hold on to the old order
    columns_ = std::move(columns);
    QStringList titles;
    for (const Column& column : columns_)
        titles.append(column.title);
    setColumnTitles(titles);
    fitTable();
}

QString MacosActivatingTable::cellText(int row, int column) const {
    for (const auto& [key, member] : shownMembers) {
        if (key == columns_[column].key)
            return rows_[row].*member;
    }
    return {};
}

void MacosActivatingTable::paintCell(QPainter& painter, const QRect& cell, int row, int column) const {
    const bool selected = selectedRows().contains(row);
    const bool isName = columns_[column].key == u"name";
    if (const auto symbol = isName ? ui::loadGlyph(rows_[row].symbol.toStdString(), symbolSize) : std::nullopt) {
        symbol->paint(painter, QRect(cell.left() + cellInset, cell.top(), symbolSize, cell.height()),
                      ui::colour(selected ? ui::Colour::SelectedText : ui::Colour::SecondaryLabel));
    }
    // The symbol ends at 4 + 14 = 18, and the name starts at 24 with or without a symbol, so that
    // names line up.
    paintText(painter, cell.adjusted(isName ? nameInset : cellInset, 0, -cellInset, 0), cellText(row, column),
              cellStyle, selected ? ui::Colour::SelectedText : ui::Colour::Label);
}

bool MacosActivatingTable::event(QEvent* event) {
    os::requireMainThread();
    // With a row to activate, Return is the table's and not the primary button's.
    if (event->type() == QEvent::ShortcutOverride && activates(static_cast<QKeyEvent&>(*event))) {
        // Qt then delivers the key as an ordinary press, which keyPressEvent turns into an
        // activation.
        event->accept();
        return true;
    }
    return RowView::event(event);
}

bool MacosActivatingTable::eventFilter(QObject* watched, QEvent* event) {
    // A column moves only when the header has seen the release.
    if (event->type() == QEvent::MouseButtonRelease && watched == header()->viewport())
        QMetaObject::invokeMethod(this, &MacosActivatingTable::reportArrangement, Qt::QueuedConnection);
    return RowView::eventFilter(watched, event);
}

void MacosActivatingTable::resizeEvent(QResizeEvent* event) {
    fitTable();
    RowView::resizeEvent(event);
}

void MacosActivatingTable::keyPressEvent(QKeyEvent* event) {
    os::requireMainThread();
    if (!activates(*event))
        return RowView::keyPressEvent(event);
    const int current = currentIndex().row();
    // The current row can lie outside the selection, or be -1 when there is none; then the last of
    // the selected rows is taken. activates() has ruled out an empty selection, which rbegin()
    // relies on.
    onActivate(selectedRows().contains(current) ? current : *selectedRows().rbegin());
}

void MacosActivatingTable::mouseDoubleClickEvent(QMouseEvent* event) {
    os::requireMainThread();
    RowView::mouseDoubleClickEvent(event);
    // A double click beside the rows gives a negative row and activates nothing.
    if (const int row = rowAt(event->pos()); row >= 0 && event->button() == Qt::LeftButton)
        onActivate(row);
}

bool MacosActivatingTable::activates(const QKeyEvent& event) const {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && !selectedRows().empty();
}

// Goes through the columns as they stand on screen and lets the last one fill the room left over.
// With 500 to fill and widths 200, 100 and 100, the last is drawn 200 wide; with 350 it keeps its
// 100 and the table overflows. The wanted width stays in columns_, so the column can shrink back.
void MacosActivatingTable::fitTable() {
    const QScopedValueRollback fitting(fitting_, true);
    int room = viewport()->width();
    for (int place = 0; place < header()->count(); ++place) {
        const int column = header()->logicalIndex(place);
        const int width = columns_[column].width;
        header()->resizeSection(column, place + 1 == header()->count() ? std::max(width, room) : width);
        room = std::max(0, room - width);
    }
}

void MacosActivatingTable::columnResized(int column, int width) {
    // Without this test the stretched width of the last column would be stored as the wanted one.
    if (fitting_)
        return;
    // A drag to 20 with a least width of 48 stores 48, and the fit that follows widens the section
    // again.
    columns_[column].width = std::max(width, columns_[column].leastWidth);
    columnsRearranged();
}

void MacosActivatingTable::columnsRearranged() {
    rearranged_ = true;
    fitTable();
}

void MacosActivatingTable::reportArrangement() {
    // A plain click on the header changes nothing and reports nothing; a drag with many resize
    // signals is reported once.
    if (!std::exchange(rearranged_, false))
        return;
    // With columns A, B, C and C dragged to the front, this holds C, A, B. columns_ itself keeps
    // its order, because the header's logical indexes point into it.
    Columns arranged;
    for (int place = 0; place < header()->count(); ++place)
        arranged.push_back(columns_[header()->logicalIndex(place)]);
    onArrange(std::move(arranged));
}

} // namespace shell
