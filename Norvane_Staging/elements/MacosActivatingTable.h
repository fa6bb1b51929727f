#pragma once

#include "ui/hook.h"
#include "ui/row_view.h"

#include <vector>

namespace shell {

class Members;

/// The view of a table element: records under a header whose columns the user can move and resize.
class MacosActivatingTable final : public ui::RowView {
public:
    struct Row {
        QString identifier;
        QString name;
        QString size;
        QString status;
        QString imported;
        QString device;
        QString alsoIn;
        QString symbol; ///< the glyph before the name

        static Row read(Members& members);
    };

    struct Column {
        QString key; ///< the member of each row that it shows
        QString title;
        int width = 0;
        int leastWidth = 0;

        static Column read(Members& members);
    };
    using Columns = std::vector<Column>;

    MacosActivatingTable();

    void setRows(std::vector<Row> rows);

    /// The last column also takes whatever room is left.
    void setColumns(Columns columns);

    /// A double click on the row, or Return while it is the last one selected.
    ui::Hook<int> onActivate;

    /// The user has moved or resized a column. Gives them all, from left to right.
    ui::Hook<Columns> onArrange;

protected:
    QString cellText(int row, int column) const override;
    QString rowIdentifier(int row) const override { return rows_[row].identifier; }
    void paintCell(QPainter& painter, const QRect& cell, int row, int column) const override;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool activates(const QKeyEvent& event) const;
    void fitTable();
    void columnResized(int column, int width);
    void columnsRearranged();
    void reportArrangement();

    std::vector<Row> rows_;
    Columns columns_;         ///< as set, with their present widths
    bool fitting_ = false;    ///< the header's changes are ours, not the user's
    bool rearranged_ = false; ///< since the last report
};

} // namespace shell
