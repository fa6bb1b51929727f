#pragma once

namespace ui {

bool runsOnWayland();

/// Darkens the palette for as long as the desktop prefers dark, as its settings portal or else GTK_THEME says. Qt does
/// that by itself only with a platform theme for the desktop, whose palette is then left alone.
void followColourScheme();

} // namespace ui
