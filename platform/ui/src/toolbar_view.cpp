/*
 * Lays out a bar's items in one row and draws a separator along its bottom edge. `setItems` hands
 * the views to the inner layout, which splits them into the runs before, within and after the
 * centred stretch and gives each run its own room. Widths are counted with the margins on both
 * sides of an item.
 */
#include "ui/toolbar_view.h"

#include "ui/stack_layout.h"
#include "ui/theme.h"

#include <QPainter>

#include <algorithm>
#include <span>

namespace ui {
namespace {

constexpr int itemMargin = 4; ///< on every side of an item
constexpr int leastItemHeight = 28;

using Run = std::span<const std::unique_ptr<QLayoutItem>>;

// The cap is applied at each step, so a long row of huge hints cannot overflow the sum.
int widthOf(Run run) {
    int width = 0;
    for (const auto& item : run)
        width = std::min(width + item->sizeHint().width() + 2 * itemMargin, QLAYOUTSIZE_MAX);
    return width;
}

void placeRun(Run run, int left, int right, int barHeight) {
    const auto spacers = std::ranges::count_if(run, [](const auto& item) { return isSpacer(*item); });
    // With 100 pixels to spare, 3 spacers get 33 each and one pixel stays over. When the run is
    // wider than its room the share is 0, and the items go past `right`.
    const int share = spacers == 0 ? 0 : std::max(0, right - left - widthOf(run)) / static_cast<int>(spacers);
    for (const auto& item : run) {
        const QSize size = item->sizeHint() + QSize(isSpacer(*item) ? share : 0, 0);
        item->widget()->setGeometry(QRect({left + itemMargin, (barHeight - size.height()) / 2}, size));
        left = std::min(left + size.width() + 2 * itemMargin, QLAYOUTSIZE_MAX);
    }
}

} // namespace

class ToolbarView::Layout final : public ViewLayout {
public:
    explicit Layout(ToolbarView& bar) : ViewLayout(bar) {}

    QSize sizeHint() const override {
        int height = leastItemHeight;
        for (const auto& item : items())
            height = std::max(height, item->sizeHint().height());
        return {widthOf(items()), height + 2 * itemMargin};
    }

    void setGeometry(const QRect& bounds) override {
        ViewLayout::setGeometry(bounds);
        const int left = itemMargin;
        const int right = bounds.width() - itemMargin;
        const auto isCentered = [this](const auto& item) { return std::ranges::count(centered, item->widget()) > 0; };
        const auto first = std::ranges::find_if(items(), isCentered);
        if (first == items().end())
            return placeRun(items(), left, right, bounds.height());

        // `base()` of the reverse search points just past the last centred item. Items between two
        // centred ones therefore belong to the middle run, listed as centred or not.
        const auto last = std::find_if(items().rbegin(), items().rend(), isCentered).base();
        const Run before(items().begin(), first);
        const Run middle(first, last);
        const Run after(last, items().end());
        // In a bar 400 wide, with 100 before, 120 in the middle and 60 after, the middle starts at
        // (400 - 120) / 2 = 140. With 150 after, it must start by 396 - 150 - 120 = 126 and moves
        // there. It never starts before 104, where the first run ends.
        const int latestStart = right - widthOf(after) - widthOf(middle);
        const int start =
            std::max(left + widthOf(before), std::min((bounds.width() - widthOf(middle)) / 2, latestStart));
        const int end = start + widthOf(middle);
        placeRun(before, left, start, bounds.height());
        placeRun(middle, start, end, bounds.height());
        placeRun(after, end, right, bounds.height());
    }

    Views centered; ///< only compared, so one that has gone does no harm
};

ToolbarView::ToolbarView() : layout_(new Layout(*this)) {}

void ToolbarView::setItems(const Views& items, const Views& centered) {
    layout_->centered = centered;
    layout_->setViews(items);
}

void ToolbarView::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(0, height() - 1, width(), 1, colour(Colour::Separator));
}

} // namespace ui
