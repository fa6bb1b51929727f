#pragma once

namespace ui {

/// Where the desktop brings no widget style of its own, gives Qt's fallback a flat look in the theme's colours.
void adoptFlatStyle();

} // namespace ui
