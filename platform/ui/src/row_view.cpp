/*
 * Drives a Qt tree view as a flat table whose highlights and selection are handled here.
 * `selected_` is the record of the selection, and Qt's selection model is made to follow it; the
 * user's changes flow back through `selectionChanged`, which compares the two and calls
 * `onSelect`. Changes made by code set `applyingSelection_` meanwhile, so that they are not taken
 * for the user's. The model keeps a row count and titles but asks the subclass for content, which
 * must therefore cover the rows announced at that moment.
 */
#include "ui/row_view.h"

#include "os/main_queue.h"
#include "ui/plate.h"

#include <QAbstractTableModel>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace ui {
namespace {

constexpr int highlightRadius = 5;
constexpr int cellPadding = 28; ///< beside the text of a column that is fitted to its content

class FixedHeight final : public QStyledItemDelegate {
public:
    FixedHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {option.fontMetrics.horizontalAdvance(index.data().toString()) + cellPadding, height_};
    }

private:
    int height_;
};

} // namespace

class RowView::Model final : public QAbstractTableModel {
public:
    explicit Model(RowView& view) : QAbstractTableModel(&view), view_(view) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        os::requireMainThread();
        return parent.isValid() ? 0 : rows_;
    }

    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(titles_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        os::requireMainThread();
        if (role == Qt::DisplayRole)
            return view_.cellText(index.row(), index.column());
        return role == Qt::AccessibleDescriptionRole ? view_.rowIdentifier(index.row()) : QVariant();
    }

    QVariant headerData(int column, Qt::Orientation, int role) const override {
        return role == Qt::DisplayRole ? titles_.value(column) : QVariant();
    }

    /// Qt never counts a disabled row as selected, so one that is selected passes for enabled.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const bool usable =
            index.isValid() && (view_.isRowEnabled(index.row()) || view_.selected_.contains(index.row()));
        return usable ? QAbstractTableModel::flags(index) : Qt::ItemNeverHasChildren;
    }

    // Announces only the difference at the end: going from 5 rows to 3 removes rows 3 and 4, so Qt
    // keeps its place among the others. What remains is then reported as changed, since new
    // content may have the same count.
    void setRowCount(int count) {
        if (count > rows_) {
            beginInsertRows({}, rows_, count - 1);
            rows_ = count;
            endInsertRows();
        } else if (count < rows_) {
            beginRemoveRows({}, count, rows_ - 1);
            rows_ = count;
            endRemoveRows();
        }
        if (hasIndex(0, 0))
            emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1));
    }

    void setTitles(const QStringList& titles) {
        beginResetModel();
        titles_ = titles;
        endResetModel();
    }

private:
    RowView& view_;
    int rows_ = 0;
    QStringList titles_;
};

RowView::RowView(int rowHeight, int rowGap, FocusRing focusRing)
    : model_(new Model(*this)), rowGap_(rowGap), focusRing_(focusRing) {
    setModel(model_);
    setItemDelegate(new FixedHeight(rowHeight + rowGap, this));
    setUniformRowHeights(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setVerticalScrollMode(ScrollPerPixel);
}

int RowView::rowCount() const {
    return model_->rowCount();
}

void RowView::selectRows(const Rows& rows) {
    os::requireMainThread();
    const QScopedValueRollback applying(applyingSelection_, true);
    // Of -1, 2 and 9 with five rows, only 2 is left. This is stored before Qt is told, because
    // `flags` looks here to let a disabled row be selected.
    selected_ = Rows(rows.lower_bound(0), rows.lower_bound(rowCount()));

    // Qt compares every range with every other, so neighbours are joined.
    QItemSelection selection;
    for (const int row : selected_) {
        // Without columns there is nothing to select in Qt; the rows wait in `selected_` until
        // `setColumnTitles` applies them.
        if (!model_->hasIndex(row, 0))
            break;
        // For rows 2, 3 and 4 the range grows from 2-2 to 2-3 to 2-4, as each row takes back the
        // range that ends just before it.
        const int first = selected_.contains(row - 1) ? selection.takeLast().top() : row;
        selection.select(model_->index(first, 0), model_->index(row, model_->columnCount() - 1));
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);

    if (!selected_.empty() && !selected_.contains(currentIndex().row())) {
        // Qt would scroll to the new current row, the last one selected, while `revealSelection`
        // goes for the first.
        setAutoScroll(false);
        selectionModel()->setCurrentIndex(model_->index(*selected_.rbegin(), 0), QItemSelectionModel::NoUpdate);
        setAutoScroll(true);
    }
    revealSelection();
}

QRect RowView::rowRect(int row) const {
    const QRect cell = visualRect(model_->index(row, 0));
    return {0, cell.top(), viewport()->width(), cell.height()};
}

void RowView::setRowCount(int count) {
    os::requireMainThread();
    const QScopedValueRollback applying(applyingSelection_, true);
    // Dropped before the model shrinks, so that `selected_` names no row beyond the new count
    // while Qt asks about rows.
    selected_.erase(selected_.lower_bound(count), selected_.end());
    model_->setRowCount(count);
}

void RowView::setColumnTitles(const QStringList& titles) {
    const QScopedValueRollback applying(applyingSelection_, true);
    // The reset empties Qt's own selection but not `selected_`, from which it is restored.
    model_->setTitles(titles);
    selectRows(Rows(selected_));
}

void RowView::paintText(QPainter& painter, const QRect& frame, const QString& text, const TextStyle& style,
                        Colour ink) {
    painter.setFont(ui::font(style));
    painter.setPen(colour(ink));
    painter.drawText(frame, Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     painter.fontMetrics().elidedText(text, Qt::ElideRight, frame.width()));
}

void RowView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    os::requireMainThread();
    QTreeView::selectionChanged(selected, deselected);
    // The shape of a highlight depends on its neighbours, so rows whose own state is unchanged may
    // need painting too.
    viewport()->update();
    if (applyingSelection_)
        return;
    Rows rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.insert(row);
    }
    // Replaced before the hook is called, so that listeners see the new rows; a change that leaves
    // the same rows calls nothing.
    if (std::exchange(selected_, rows) != rows)
        onSelect();
}

void RowView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    os::requireMainThread();
    const int row = index.row();
    // An odd gap is split unevenly but fully: 5 takes 2 from the top and 3 from the bottom.
    const QRect band = QRect(0, option.rect.top(), viewport()->width(), option.rect.height())
                           .adjusted(0, rowGap_ / 2, 0, rowGap_ / 2 - rowGap_);
    const bool selected = selected_.contains(row);

    painter->save();
    painter->setClipRect(band);
    if (selected) {
        // Selected neighbours form one block: the corners between them lie outside the clip.
        const auto reach = [&](int neighbour) { return selected_.contains(neighbour) ? highlightRadius : 0; };
        paintPlate(*painter, band.adjusted(0, -reach(row - 1), 0, reach(row + 1)), highlightRadius,
                   colour(Colour::Accent));
    }
    if (focusRing_ == FocusRing::Shown && showsFocus(*this) && row == currentIndex().row())
        paintPlate(*painter, band, highlightRadius, Qt::NoBrush, focusRing(selected ? Ground::Accent : Ground::Plain));
    for (int column = 0; column < model_->columnCount(); ++column) {
        const QRect cell(columnViewportPosition(column), band.top(), columnWidth(column), band.height());
        if (cell.intersects(band)) {
            // Replaces the band's clip, so that a cell cannot paint over its neighbours.
            painter->setClipRect(cell);
            paintCell(*painter, cell, row, column);
        }
    }
    painter->restore();
}

void RowView::paintEvent(QPaintEvent* event) {
    os::requireMainThread();
    hasBeenSeen_ = true;
    QTreeView::paintEvent(event);
}

void RowView::resizeEvent(QResizeEvent* event) {
    os::requireMainThread();
    QTreeView::resizeEvent(event);
    // The first selection usually comes before the view has its size.
    if (!hasBeenSeen_) {
        // Starts from the top again, as an earlier reveal at another size may have scrolled
        // further than needed. After the first paint the user's position is left alone.
        verticalScrollBar()->setValue(0);
        revealSelection();
    }
}

void RowView::mousePressEvent(QMouseEvent* event) {
    os::requireMainThread();
    if (event->button() == Qt::LeftButton)
        QTreeView::mousePressEvent(event);
}

void RowView::contextMenuEvent(QContextMenuEvent* event) {
    os::requireMainThread();
    const bool byMouse = event->reason() == QContextMenuEvent::Mouse;
    // The menu key points at no row, so the current one is used; -1 from either means no menu.
    const int row = byMouse ? rowAt(event->pos()) : currentIndex().row();
    if (row >= 0)
        onContext(row, byMouse ? event->globalPos() : viewport()->mapToGlobal(rowRect(row).bottomLeft()));
}

void RowView::revealSelection() {
    if (selected_.empty())
        return;
    // Qt's own scrollTo moves sideways as well, and stops one pixel short.
    const QRect row = rowRect(*selected_.begin());
    // Brings the scroll bar's range up to date, as an old one could cap the new value.
    updateGeometries();
    // In a viewport 200 high, a row from 210 to 229 scrolls by 30, one with its top at -40 by -40,
    // and one in full view by 0. A row taller than the viewport shows its top.
    const int distance = std::min(row.top(), std::max(0, row.bottom() + 1 - viewport()->height()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + distance);
}

} // namespace ui
