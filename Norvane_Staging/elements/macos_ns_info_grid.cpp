/*
 * Fills a two-column grid with label and value pairs read from the "rows" attribute. Each readable
 * value replaces all the rows, while an unreadable one leaves the present rows standing.
 */
#include "shell/elements/macos_ns_info_grid.h"

#include "shell/records.h"
#include "ui/label.h"

#include <QGridLayout>

namespace shell {
namespace {

constexpr ui::TextStyle textStyle{.size = 12};
constexpr int rowSpacing = 5;
constexpr int columnSpacing = 10;

} // namespace

MacosNsInfoGrid::Row MacosNsInfoGrid::Row::read(Members& members) {
    return {.label = members.text("label"), .value = members.text("value")};
}

MacosNsInfoGrid::MacosNsInfoGrid() : grid_(new QGridLayout(&view())) {
    grid_->setContentsMargins({});
    grid_->setVerticalSpacing(rowSpacing);
    grid_->setHorizontalSpacing(columnSpacing);
    // Gives spare width to the values, so the labels' column stays as narrow as its texts allow.
    grid_->setColumnStretch(1, 1);
    grid_->setAlignment(Qt::AlignTop);
}

void MacosNsInfoGrid::setAttribute(std::string_view name, std::string_view value) {
    if (name != "rows")
        applyCommonAttribute(name, value);
    else if (const auto rows = readRecords<Row>(value))
        fillRows(*rows);
}

void MacosNsInfoGrid::fillRows(const std::vector<Row>& rows) {
    // Deleting a widget also takes it out of its layout, so the grid is clear before the new rows
    // go in at index 0.
    qDeleteAll(view().findChildren<QLabel*>(Qt::FindDirectChildrenOnly));
    for (int index = 0; const Row& row : rows) {
        // Made without a parent; addWidget gives it to the view that owns the grid, where the next
        // fill finds it.
        auto* label = new ui::Label(textStyle, ui::Colour::SecondaryLabel);
        label->setText(row.label);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred); // when room is short the value gives way
        grid_->addWidget(label, index, 0);

        auto* value = new ui::Label(textStyle);
        value->setText(row.value);
        value->setSelectable(true);
        grid_->addWidget(value, index++, 1);
    }
}

} // namespace shell
