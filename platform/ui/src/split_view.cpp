/*
 * Places two panes with a painted divider between them and an invisible grip over it. `Layout`
 * holds the state that the others share: the share of the leading pane, an optional fixed width
 * and the grip. Dragging the grip or calling a setter changes that state and invalidates the
 * layout, whose next pass places panes and grip and repaints the split. Placement and painting
 * both take the line from `divider()`, so they agree.
 */
#include "ui/split_view.h"

#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace ui {
namespace {

constexpr QSize preferredSize(1040, 720);
constexpr int dividerWidth = 1;
constexpr int gripReach = 3; ///< on each side of the divider

} // namespace

class SplitView::Layout final : public ViewLayout {
public:
    explicit Layout(SplitView& split) : ViewLayout(split) {}

    QSize sizeHint() const override { return preferredSize; }

    QRect divider() const {
        // The divider's own width is taken off before the rest is shared. At a width of 1001 the
        // room is 1000: a share of 0.5 puts the line at 500, a fixed trailing width of 300 puts it
        // at 700. The clamp keeps it inside when the fixed width exceeds the room.
        const int room = std::max(0, parentWidget()->width() - dividerWidth);
        int leading = qRound(leadingShare * room);
        if (fixedWidth)
            leading = fixedSide == Side::Leading ? *fixedWidth : room - *fixedWidth;
        return {std::clamp(leading, 0, room), 0, dividerWidth, parentWidget()->height()};
    }

    void setGeometry(const QRect& bounds) override {
        ViewLayout::setGeometry(bounds);
        // The divider is painted by the split itself, so moving the panes calls for a repaint.
        parentWidget()->update();
        grip->setVisible(count() == 2 && !fixedWidth);
        // A single pane takes all the room, without a divider.
        if (count() == 1)
            itemAt(0)->widget()->setGeometry(bounds);
        if (count() != 2)
            return;
        const QRect line = divider();
        // QRect's corners are inclusive, hence the step of one pixel off the line: with the line
        // at 500, the first pane ends at 499 and the second starts at 501.
        itemAt(0)->widget()->setGeometry(QRect(bounds.topLeft(), line.bottomLeft() - QPoint(1, 0)));
        itemAt(1)->widget()->setGeometry(QRect(line.topRight() + QPoint(1, 0), bounds.bottomRight()));
        grip->setGeometry(line.adjusted(-gripReach, 0, gripReach, 0));
    }

    std::optional<int> fixedWidth;
    Side fixedSide = Side::Leading;
    // Kept as a share rather than a length, so the proportion survives a resize. It is also kept
    // while a fixed width overrides it.
    double leadingShare = 0.5;
    QWidget* grip = nullptr;
};

/// Lies unseen over the divider, which is too thin to hit.
class SplitView::Grip final : public QWidget {
public:
    explicit Grip(SplitView& split) : QWidget(&split), split_(split) { setCursor(Qt::SplitHCursor); }

protected:
    // Taking the press without passing it on makes the grip receive the moves that follow.
    // QWidget's own handler would ignore it and let it go to the parent.
    void mousePressEvent(QMouseEvent*) override {}

    void mouseMoveEvent(QMouseEvent* event) override {
        // The grip moves along with the divider, so the position has to be read in the split's
        // coordinates. At 250 of 1000 the share becomes 0.25.
        const double position = mapToParent(event->position()).x();
        split_.layout_->leadingShare = std::clamp(position / std::max(1, split_.width() - dividerWidth), 0.0, 1.0);
        split_.layout_->invalidate();
    }

private:
    SplitView& split_;
};

SplitView::SplitView() : layout_(new Layout(*this)) {
    // The grip is a child of the split but not an item of the layout, so `count()` covers the
    // panes alone.
    layout_->grip = new Grip(*this);
}

void SplitView::arrangePanes(const Views& views) {
    Views panes = views;
    // With A and B in place, a list of A alone leaves A to fill the split, and a list of A, C and
    // D does the same.
    if (panes.size() != 2)
        std::erase_if(panes, [this](const QWidget* view) { return view->parentWidget() != this; });
    layout_->setViews(panes);
    // Panes that have just joined would otherwise lie above the grip and take its mouse events.
    layout_->grip->raise();
}

void SplitView::setFixedPaneWidth(std::optional<int> width) {
    layout_->fixedWidth = width;
    layout_->invalidate();
}

void SplitView::setFixedSide(Side side) {
    layout_->fixedSide = side;
    layout_->invalidate();
}

bool SplitView::hasBothPanes() const {
    return layout_->count() == 2;
}

void SplitView::paintEvent(QPaintEvent*) {
    if (hasBothPanes())
        QPainter(this).fillRect(layout_->divider(), colour(Colour::Separator));
}

} // namespace ui
