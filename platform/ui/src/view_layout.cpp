/*
 * Keeps a layout's items in step with a list of views that is handed over whole, and leaves their
 * geometry to the derived layouts.
 */
#include "ui/view_layout.h"

#include "ui/placement.h"

#include <algorithm>
#include <unordered_set>

namespace ui {
namespace {

class ViewItem final : public QWidgetItem {
public:
    using QWidgetItem::QWidgetItem;

    // `QWidgetItem` reports a hidden widget as empty, which tells a layout to give it no room.
    bool isEmpty() const override { return false; }
};

} // namespace

ViewLayout::ViewLayout(QWidget& container) : QLayout(&container) {
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(SetNoConstraint);
}

void ViewLayout::setViews(const Views& views) {
    std::unordered_set<QWidget*> unplaced(views.begin(), views.end());
    // `items_` is already empty while views are taken out, so nothing that reaches the layout
    // meanwhile finds an old item.
    for (const auto& item : std::exchange(items_, {})) {
        if (!unplaced.contains(item->widget()))
            takeOut(*item->widget());
    }
    for (QWidget* view : views) {
        // `erase` succeeds once for each view, which drops repeats.
        if (unplaced.erase(view) != 0 && place(*view, *parentWidget()))
            items_.push_back(std::make_unique<ViewItem>(view));
    }
    invalidate();
}

QLayoutItem* ViewLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[index].get() : nullptr;
}

QLayoutItem* ViewLayout::takeAt(int index) {
    if (!itemAt(index))
        return nullptr;
    // The caller owns the item from here on.
    QLayoutItem* item = items_[index].release();
    items_.erase(items_.begin() + index);
    return item;
}

void ViewLayout::addItem(QLayoutItem* item) {
    items_.emplace_back(item);
}

int fittingHeight(const QLayoutItem& item, int width) {
    const int height = item.hasHeightForWidth() ? item.heightForWidth(width) : -1;
    return height >= 0 ? height : item.sizeHint().height();
}

} // namespace ui
