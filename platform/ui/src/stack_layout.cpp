/*
 * Lays views out in a row or a column by one shared procedure. Sizes come from `measures` and
 * `heightForWidth`, which keep their results until `invalidate`. For placement, `column` or `row`
 * collects the wanted lengths along the axis, `divide` fits them to the room, and the resulting
 * frames are moved inside the inset. `column` needs its widths before it can ask for heights,
 * while `row` settles the widths first and derives the heights from them.
 */
#include "ui/stack_layout.h"

#include <QAbstractScrollArea>

#include <algorithm>
#include <cstdint>

namespace ui {
namespace {

/// Lengths are summed wide, and cut to what Qt's layouts can carry.
using Sum = std::int64_t;

int bounded(Sum length) {
    return static_cast<int>(std::clamp<Sum>(length, 0, QLAYOUTSIZE_MAX));
}

int along(Qt::Orientation axis, QSize size) {
    return axis == Qt::Vertical ? size.height() : size.width();
}

bool isFlexible(const QLayoutItem& item) {
    // A nested stack counts by its own rules, so changing those can change how the outer stack
    // shares its room.
    const auto* stack = dynamic_cast<const StackLayout*>(item.widget()->layout());
    const bool fillsParent = stack && stack->rules().distribution != Distribution::Pack;
    return fillsParent || isSpacer(item) || qobject_cast<const QAbstractScrollArea*>(item.widget());
}

} // namespace

bool isSpacer(const QLayoutItem& item) {
    return dynamic_cast<const SpacerView*>(item.widget()) != nullptr;
}

void StackLayout::setRules(const StackRules& rules) {
    // `std::exchange` stores the new rules and returns the old ones, so setting equal rules keeps
    // the cached sizes.
    if (std::exchange(rules_, rules) != rules)
        invalidate();
}

void StackLayout::invalidate() {
    measures_.reset();
    // A default QSize has a width of -1, which matches no real width.
    lastHeightForWidth_ = {};
    ViewLayout::invalidate();
}

const StackLayout::Measures& StackLayout::measures() const {
    // One loop serves both hints and minimums, with the measuring method passed in. In a row with
    // distance 8 and inset 5, views of 40 by 20 and 60 by 30 give a length of 40 + 8 + 60 + 10 =
    // 118 and a breadth of 30 + 10 = 40. A column is summed the same way and transposed at the
    // end.
    const auto total = [this](QSize (QLayoutItem::*measure)() const) {
        Sum length = 0;
        int breadth = 0;
        for (int index = 0; index < count(); ++index) {
            const QSize size = (itemAt(index)->*measure)();
            length += gapBefore(index) + along(rules_.orientation, size);
            breadth = std::max(breadth, along(rules_.orientation, size.transposed()));
        }
        const QSize asRow(bounded(length + 2 * rules_.inset), bounded(breadth + 2 * rules_.inset));
        return rules_.orientation == Qt::Horizontal ? asRow : asRow.transposed();
    };
    if (!measures_) {
        measures_ = Measures{
            .fitting = total(&QLayoutItem::sizeHint),
            .least = total(&QLayoutItem::minimumSize),
            .wraps = std::ranges::any_of(items(), &QLayoutItem::hasHeightForWidth),
        };
    }
    return *measures_;
}

int StackLayout::heightForWidth(int width) const {
    if (lastHeightForWidth_.width() == width)
        return lastHeightForWidth_.height();
    const int room = bounded(width - 2 * rules_.inset);
    Sum height = 0;
    if (rules_.orientation == Qt::Vertical) {
        // Each height is asked for at the width that the view will get in `column`, not at the
        // full room.
        for (int index = 0; index < count(); ++index)
            height += gapBefore(index) + fittingHeight(*itemAt(index), widthInColumn(*itemAt(index), room));
    } else {
        // The height is left unlimited, so each frame comes back as high as its view wants at its
        // divided width. The tallest decides.
        for (const QRect& frame : row({room, QLAYOUTSIZE_MAX}))
            height = std::max<Sum>(height, frame.height());
    }
    lastHeightForWidth_ = {width, bounded(height + 2 * rules_.inset)};
    return lastHeightForWidth_.height();
}

void StackLayout::setGeometry(const QRect& bounds) {
    ViewLayout::setGeometry(bounds);
    // `bounded` turns the room to zero when the insets are larger than the bounds.
    const QSize room(bounded(bounds.width() - 2 * rules_.inset), bounded(bounds.height() - 2 * rules_.inset));
    const QPoint origin = bounds.topLeft() + QPoint(rules_.inset, rules_.inset);
    // There is one frame for each item, in the same order, measured from the inner corner of the
    // inset.
    const std::vector<QRect> frames = rules_.orientation == Qt::Vertical ? column(room) : row(room);
    for (int index = 0; index < count(); ++index)
        itemAt(index)->widget()->setGeometry(frames[index].translated(origin));
}

int StackLayout::gapBefore(int index) const {
    return index == 0 || isSpacer(*itemAt(index - 1)) || isSpacer(*itemAt(index)) ? 0 : rules_.distance;
}

int StackLayout::flexibleIndex() const {
    const auto flexible = std::ranges::find_if(items(), [](const auto& item) { return isFlexible(*item); });
    // Gives -1 for an empty stack, so callers must check the count first.
    return flexible == items().end() ? count() - 1 : static_cast<int>(flexible - items().begin());
}

int StackLayout::widthInColumn(const QLayoutItem& item, int room) const {
    // In a room of 300, a view with a hint of 120 and a maximum of 200 is 200 wide if it spans and
    // 120 if not. In a centred stack no view spans, not even a flexible one.
    const bool spans = !rules_.centered && (rules_.distribution == Distribution::Fill || isFlexible(item));
    return std::min(room, spans ? item.widget()->maximumWidth() : item.sizeHint().width());
}

// Takes the wanted lengths, one for each item, and returns where each view starts and how long it
// is. Lengths 100, 50 and 80 with gaps of 8 in a room of 200 are 46 too long. If none is flexible
// and the minimums are 70, 50 and 40, the first gives 30, the second nothing and the third 16. If
// all are at their minimum and it is still too long, the views run past the end.
std::vector<StackLayout::Span> StackLayout::divide(std::vector<int> lengths, int room) const {
    Sum spare = room;
    for (int index = 0; index < count(); ++index)
        spare -= gapBefore(index) + lengths[index];

    const auto squeeze = [&](int index) {
        // Measured against the current length, so a flexible view already squeezed to its minimum
        // has nothing left for the second pass. A minimum above the length counts as no slack.
        const int slack = bounded(lengths[index] - along(rules_.orientation, itemAt(index)->minimumSize()));
        const int taken = std::min(slack, bounded(-spare));
        lengths[index] -= taken;
        spare += taken;
    };
    // When room is short the flexible views give way first, then all views from the first on: in a row that is the
    // label rather than the value or the button after it.
    for (int index = 0; index < count() && spare < 0; ++index) {
        if (isFlexible(*itemAt(index)))
            squeeze(index);
    }
    for (int index = 0; index < count() && spare < 0; ++index)
        squeeze(index);

    // After a squeeze `spare` is at most zero, and `bounded` then adds nothing.
    if (rules_.distribution == Distribution::Fill && count() > 0)
        lengths[flexibleIndex()] += bounded(spare);

    std::vector<Span> spans;
    // With 61 to spare the first view starts at 30, and the odd point falls behind the last.
    Sum position = rules_.distribution == Distribution::Center ? bounded(spare) / 2 : 0;
    for (int index = 0; index < count(); ++index) {
        position += gapBefore(index);
        spans.push_back({bounded(position), lengths[index]});
        position += lengths[index];
    }
    return spans;
}

std::vector<QRect> StackLayout::column(QSize room) const {
    std::vector<int> widths;
    std::vector<int> heights;
    for (const auto& item : items()) {
        widths.push_back(widthInColumn(*item, room.width()));
        heights.push_back(fittingHeight(*item, widths.back()));
    }
    std::vector<QRect> frames;
    for (const Span& span : divide(std::move(heights), room.height())) {
        // The number of frames made so far is the index of the current item, so this must be read
        // before the frame is added.
        const int width = widths[frames.size()];
        frames.emplace_back(rules_.centered ? (room.width() - width) / 2 : 0, span.start, width, span.length);
    }
    return frames;
}

std::vector<QRect> StackLayout::row(QSize room) const {
    std::vector<int> widths;
    for (const auto& item : items())
        widths.push_back(item->sizeHint().width());
    std::vector<QRect> frames;
    for (const Span& span : divide(std::move(widths), room.width())) {
        // The height follows the divided width rather than the wanted one, so a view that wraps
        // can grow higher when squeezed. It is still cut to the height of the row.
        const int height = std::min(room.height(), fittingHeight(*items()[frames.size()], span.length));
        frames.emplace_back(span.start, rules_.centered ? (room.height() - height) / 2 : 0, span.length, height);
    }
    return frames;
}

} // namespace ui
