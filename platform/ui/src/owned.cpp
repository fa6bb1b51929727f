#include "ui/owned.h"

#include <QVariant>

namespace ui {
namespace {

constexpr const char* ownedProperty = "ui.owned";

/// Taking one out may make its owner drop others, so the search starts afresh each time.
QWidget* firstOwnedInside(const QWidget& widget) {
    for (QObject* child : widget.children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->property(ownedProperty).toBool())
            inner = firstOwnedInside(*inner);
        if (inner)
            return inner;
    }
    return nullptr;
}

} // namespace

void DeleteOwned::operator()(QWidget* widget) const {
    while (QWidget* inner = firstOwnedInside(*widget))
        inner->setParent(nullptr);
    delete widget;
}

void markOwned(QWidget& widget) {
    widget.setProperty(ownedProperty, true);
}

} // namespace ui
