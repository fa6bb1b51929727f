/*
 * Moves a view between parents and derives its visibility from two facts: whether it has a parent,
 * and a wish to be hidden that is kept as a property on the widget itself.
 */
#include "ui/placement.h"

#include <QVariant>

namespace ui {
namespace {

constexpr const char* hiddenProperty = "ui.hidden";

void updateVisibility(QWidget& view) {
    view.setVisible(view.parentWidget() && !view.property(hiddenProperty).toBool());
}

/// Unlike `isAncestorOf`, this looks beyond windows.
bool liesWithin(const QWidget& inner, const QWidget& outer) {
    for (const QWidget* widget = &inner; widget; widget = widget->parentWidget()) {
        if (widget == &outer)
            return true;
    }
    return false;
}

} // namespace

bool place(QWidget& view, QWidget& parent) {
    if (liesWithin(parent, view))
        return false;
    if (view.parentWidget() == &parent) {
        view.raise();
    } else {
        view.setParent(&parent);
        // Qt hides a widget when its parent changes, so visibility is worked out again here;
        // without this the view would stay unseen.
        updateVisibility(view);
    }
    return true;
}

void takeOut(QWidget& view) {
    if (view.parentWidget())
        view.setParent(nullptr);
}

void setViewHidden(QWidget& view, bool hidden) {
    view.setProperty(hiddenProperty, hidden);
    updateVisibility(view);
}

} // namespace ui
