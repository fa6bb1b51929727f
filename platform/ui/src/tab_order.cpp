/*
 * Walks the widget tree depth first and links each Tab stop to the one found before it, leaving
 * out nested windows.
 */
#include "ui/tab_order.h"

#include <QWidget>

namespace ui {
namespace {

void chain(const QWidget& parent, QWidget*& previous) {
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isWindow())
            continue;
        // Only a widget that is no stop itself is searched for stops inside it.
        if ((widget->focusPolicy() & Qt::TabFocus) == 0 || widget->focusProxy()) {
            chain(*widget, previous);
            continue;
        }
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace

void orderTabStops(QWidget& window) {
    QWidget* previous = nullptr;
    chain(window, previous);
}

} // namespace ui
