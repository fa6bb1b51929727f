/*
 * Gives every item the same room, unless a subclass narrows it through `frameOf`, and asks for the
 * largest width and height among them plus margins. Both size answers are cached until
 * `invalidate`.
 */
#include "ui/overlay_layout.h"

#include <algorithm>

namespace ui {

bool OverlayLayout::hasHeightForWidth() const {
    return std::ranges::any_of(items(), &QLayoutItem::hasHeightForWidth);
}

int OverlayLayout::heightForWidth(int width) const {
    const QSize margins = QSize(0, 0).grownBy(contentsMargins());
    int height = 0;
    for (const auto& item : items())
        height = std::max(height, fittingHeight(*item, std::max(0, width - margins.width())));
    return height + margins.height();
}

void OverlayLayout::setGeometry(const QRect& bounds) {
    ViewLayout::setGeometry(bounds);
    for (const auto& item : items())
        item->widget()->setGeometry(frameOf(*item, contentsRect()));
}

void OverlayLayout::invalidate() {
    fitting_ = least_ = {};
    ViewLayout::invalidate();
}

QSize OverlayLayout::largest(QSize (QLayoutItem::*measure)() const, QSize& cache) const {
    // A default QSize is invalid and so marks an empty cache. Items of 40 by 10 and 20 by 30 give
    // 40 by 30.
    if (!cache.isValid()) {
        QSize size(0, 0);
        for (const auto& item : items())
            size = size.expandedTo((*item.*measure)());
        cache = size.grownBy(contentsMargins());
    }
    return cache;
}

} // namespace ui
