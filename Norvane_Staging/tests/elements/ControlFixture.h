#pragma once

#include "RendererFixture.h"

#include <QImage>

namespace shell {

/// Adds the user's side. Input enters through the window, so Qt finds its target, makes double clicks and context menu
/// events, and tries shortcuts, as it does on a desktop.
class ControlFixture : public RendererFixture {
protected:
    /// Like `create`, with a listener for the event.
    ElementId listening(const std::string& event, const std::string& kind, const Attributes& attributes = {});

    /// Shows a column of the children at their fitting sizes.
    QWidget& showColumn(const Ids& children, QSize size = {400, 300});

    static void press(QWidget& widget, QPoint point);
    static void move(QWidget& widget, QPoint point);
    static void release(QWidget& widget, QPoint point);
    static void drag(QWidget& widget, QPoint from, QPoint to);
    static void click(QWidget& widget) { click(widget, widget.rect().center()); }
    static void click(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers = {});
    static void doubleClick(QWidget& widget, QPoint point);
    static void rightClick(QWidget& widget, QPoint point);
    static void type(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    static QImage picture(QWidget& widget) { return widget.grab().toImage(); }

    /// Whether the widget paints any pixel in very nearly that colour.
    static bool shows(QWidget& widget, const QColor& colour);

    /// The whole log file.
    static std::string logged();
};

} // namespace shell
