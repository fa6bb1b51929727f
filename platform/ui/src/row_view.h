#pragma once

#include "ui/hook.h"
#include "ui/theme.h"

#include <QTreeView>

#include <algorithm>
#include <set>
#include <vector>

namespace ui {

/// Selectable rows of one height, in columns. A subclass holds the content and paints the cells. Changing the rows
/// keeps the scroll position and the keyboard's place, and a right click leaves the selection alone.
class RowView : public QTreeView {
public:
    using Rows = std::set<int>;

    /// Hears the user's changes, and never those made by the functions below.
    Hook<> onSelect;

    /// Hears a right click on a row, or the menu key, with the place on the screen for a menu.
    Hook<int, QPoint> onContext;

    int rowCount() const;
    const Rows& selectedRows() const { return selected_; }

    /// Selects exactly those of the rows that exist, disabled ones too, and scrolls the first into view.
    void selectRows(const Rows& rows);

    /// In the viewport, and as wide as that.
    QRect rowRect(int row) const;

protected:
    enum class FocusRing { Shown, Hidden };

    /// Neighbouring highlights are `rowGap` apart. The ring, when shown, is around the keyboard's row.
    RowView(int rowHeight, int rowGap, FocusRing focusRing = FocusRing::Shown);

    /// Swaps the subclass's content at the right moment: Qt asks about rows while they go, and while they come.
    template <typename Row>
    void replaceRows(std::vector<Row>& content, std::vector<Row> rows) {
        setRowCount(static_cast<int>(std::min(content.size(), rows.size())));
        content = std::move(rows);
        setRowCount(static_cast<int>(content.size()));
    }

    void setColumnTitles(const QStringList& titles);

    /// -1 where there is none.
    int rowAt(QPoint point) const { return indexAt(point).row(); }

    /// What assistive tools read, and typing searches.
    virtual QString cellText(int row, int column) const = 0;
    virtual QString rowIdentifier(int row) const = 0;
    virtual bool isRowEnabled(int /*row*/) const { return true; }
    virtual void paintCell(QPainter& painter, const QRect& cell, int row, int column) const = 0;

    /// One line, centred in the height of `frame` and cut with an ellipsis.
    static void paintText(QPainter& painter, const QRect& frame, const QString& text, const TextStyle& style,
                          Colour ink);

    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class Model;

    void setRowCount(int count);
    void revealSelection();

    Model* model_; ///< a child
    int rowGap_;
    FocusRing focusRing_;
    Rows selected_;
    bool applyingSelection_ = false;
    bool hasBeenSeen_ = false;
};

} // namespace ui
