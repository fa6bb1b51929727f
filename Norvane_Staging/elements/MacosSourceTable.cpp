/*
 * Shows records as a one-column list, each row drawn as an icon with a name above a smaller detail
 * line. Rows come in whole through setRows, and the overrides then look them up in rows_ by row
 * number, so a number must lie within the rows last set. A row's flags and its selection are read
 * again at each painting.
 */
#include "shell/elements/MacosSourceTable.h"

#include "shell/records.h"
#include "ui/glyph.h"

namespace shell {
namespace {

using Row = MacosSourceTable::Row;
using ui::Colour;

constexpr int sourceRowHeight = 48;
constexpr int rowGap = 2;
constexpr int cellInset = 6;
constexpr int iconSide = 18;
constexpr int iconGap = 8;
constexpr int lineGap = 2;
constexpr ui::TextStyle nameStyle{.weight = QFont::Medium};
constexpr ui::TextStyle detailStyle{.size = 11};

struct CellColours {
    Colour name;
    Colour detail;
    Colour icon;
};

// Disabled outranks selected, and selected outranks stale. A stale row that is selected therefore
// keeps its warning icon but loses the yellow.
CellColours cellColours(const Row& row, bool selected) {
    if (row.disabled)
        return {Colour::DisabledText, Colour::DisabledText, Colour::DisabledText};
    if (selected)
        return {Colour::SelectedText, Colour::SelectedText, Colour::SelectedText};
    return {Colour::Label, Colour::SecondaryLabel, row.stale ? Colour::Yellow : Colour::SecondaryLabel};
}

int lineHeight(const ui::TextStyle& style) {
    return QFontMetrics(ui::font(style)).height();
}

} // namespace

Row Row::read(Members& members) {
    return {
        .identifier = members.text("identifier"),
        .name = members.text("name"),
        .detail = members.text("detail"),
        .icon = members.text("icon"),
        .stale = members.flag("stale"),
        .disabled = members.flag("disabled"),
    };
}

MacosSourceTable::MacosSourceTable() : RowView(sourceRowHeight, rowGap, FocusRing::Hidden) {
    setHeaderHidden(true);
    // The single empty title stands for the one column, and the hidden header never shows it.
    setColumnTitles({QString()});
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
}

void MacosSourceTable::setRows(std::vector<Row> rows) {
    replaceRows(rows_, std::move(rows));
}

QString MacosSourceTable::cellText(int row, int) const {
    return rows_[row].name + ", " + rows_[row].detail;
}

void MacosSourceTable::paintCell(QPainter& painter, const QRect& cell, int row, int) const {
    const Row& shown = rows_[row];
    const CellColours colours = cellColours(shown, selectedRows().contains(row));
    if (const auto icon = ui::loadGlyph(shown.stale ? "warning" : shown.icon.toStdString(), iconSide))
        icon->paint(painter, QRect(cell.left() + cellInset, cell.top(), iconSide, cell.height()),
                    ui::colour(colours.icon));

    const int spare = cell.height() - lineHeight(nameStyle) - lineGap - lineHeight(detailStyle);
    // The text starts 6 + 18 + 8 = 32 from the cell's left edge, whether or not an icon was
    // loaded.
    QRect line = cell.adjusted(cellInset + iconSide + iconGap, spare / 2, -cellInset, 0);
    line.setHeight(lineHeight(nameStyle));
    paintText(painter, line, shown.name, nameStyle, colours.name);
    line.translate(0, line.height() + lineGap);
    line.setHeight(lineHeight(detailStyle));
    paintText(painter, line, shown.detail, detailStyle, colours.detail);
}

} // namespace shell
