#pragma once

#include <QWidget>

// A view is a widget that shows only inside another. Without a parent it waits unseen instead of becoming a window.
namespace ui {

/// Moves the view into `parent`, above the other children. Refuses, with false, to put a view inside itself.
bool place(QWidget& view, QWidget& parent);

void takeOut(QWidget& view);

/// Unlike Qt's own flag, this one survives a move to another parent.
void setViewHidden(QWidget& view, bool hidden);

} // namespace ui
