#pragma once

#include "ui/row_view.h"

#include <vector>

namespace shell {

class Members;

/// The view of a source list: one column without a background, each row an icon beside a name and a detail line.
class MacosSourceTable final : public ui::RowView {
public:
    struct Row {
        QString identifier;
        QString name;
        QString detail;
        QString icon;
        bool stale = false;    ///< shows a warning in place of its icon
        bool disabled = false; ///< the user cannot choose it

        static Row read(Members& members);
    };

    MacosSourceTable();

    void setRows(std::vector<Row> rows);
    bool isRowEnabled(int row) const override { return !rows_[row].disabled; }

protected:
    QString cellText(int row, int column) const override;
    QString rowIdentifier(int row) const override { return rows_[row].identifier; }
    void paintCell(QPainter& painter, const QRect& cell, int row, int column) const override;

private:
    std::vector<Row> rows_;
};

} // namespace shell
