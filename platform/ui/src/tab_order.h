#pragma once

class QWidget;

namespace ui {

/// Makes Tab walk the window's controls as they stand in its tree. Qt would walk them in the order of their arrival.
void orderTabStops(QWidget& window);

} // namespace ui
