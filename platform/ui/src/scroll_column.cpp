/*
 * Lays views out in one column as wide as the viewport and lets the column scroll vertically. The
 * scroll area holds a plain document widget whose `ColumnLayout` measures and places the views. A
 * resize of the viewport, a layout request from the document and a new set of views all lead to
 * `fitDocument`, which asks the layout for the height at the viewport's width and resizes the
 * document to it.
 */
#include "ui/scroll_column.h"

#include <QEvent>

#include <algorithm>

namespace ui {
namespace {

constexpr int columnSpacing = 8;

/// Unlike a stack, it closes the gap that a hidden view leaves.
class ColumnLayout final : public ViewLayout {
public:
    explicit ColumnLayout(QWidget& document) : ViewLayout(document) {}

    /// Counts what the layout shows: the shown views and the gaps between them.
    QSize sizeHint() const override {
        // Starting one gap below zero cancels the gap added with the first shown view. Heights 20
        // and 30 give -8 + 8 + 20 = 20, then 20 + 8 + 30 = 58. With nothing shown the height stays
        // at -8, which the last line raises to 0.
        QSize size(0, -columnSpacing);
        for (const auto& item : items()) {
            if (item->widget()->isHidden())
                continue;
            const QSize own = item->sizeHint();
            size = {std::max(size.width(), own.width()),
                    std::min(size.height() + columnSpacing + own.height(), QLAYOUTSIZE_MAX)};
        }
        return size.expandedTo({0, 0});
    }

    int heightForWidth(int width) const override {
        return walk(width, [](QWidget&, const QRect&) {});
    }

    void setGeometry(const QRect& bounds) override {
        ViewLayout::setGeometry(bounds);
        walk(bounds.width(), [](QWidget& view, const QRect& frame) { view.setGeometry(frame); });
    }

private:
    /// Gives each shown view with its frame to `visit`, and returns the height of them all.
    int walk(int width, void (*visit)(QWidget&, const QRect&)) const {
        int top = 0;
        for (const auto& item : items()) {
            if (item->widget()->isHidden())
                continue;
            const int height = fittingHeight(*item, width);
            visit(*item->widget(), {0, top, width, height});
            // `top` already includes the gap after this view, which the return takes off again:
            // heights 20 and 30 start at 0 and 28, leave `top` at 66 and return 58. The cap in
            // each step keeps the sum from overflowing.
            top = std::min(top + height + columnSpacing, QLAYOUTSIZE_MAX);
        }
        return std::max(0, top - columnSpacing);
    }
};

} // namespace

ScrollColumn::ScrollColumn() {
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(new QWidget);
    column_ = new ColumnLayout(*widget());
    // Must follow `setWidget`, which turns the widget's background filling on.
    widget()->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

// Fits the document at once, then tells the layout around the column that its size hint may have
// changed.
void ScrollColumn::setViews(const Views& views) {
    column_->setViews(views);
    fitDocument();
    updateGeometry();
}

QSize ScrollColumn::sizeHint() const {
    return column_->sizeHint();
}

bool ScrollColumn::viewportEvent(QEvent* event) {
    // The viewport's width sets the width of the views, and their heights may depend on it, so a
    // new width needs a new document height.
    if (event->type() == QEvent::Resize)
        fitDocument();
    return QScrollArea::viewportEvent(event);
}

bool ScrollColumn::eventFilter(QObject* watched, QEvent* event) {
    // QScrollArea filters the events of its widget, which is how requests made inside the document
    // arrive here. They are still passed on to the base class.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) {
        fitDocument();
        updateGeometry();
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollColumn::fitDocument() {
    const int width = viewport()->width();
    widget()->resize(width, column_->heightForWidth(width));
}

} // namespace ui
