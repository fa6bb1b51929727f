#pragma once

#include "ui/owned.h"
#include "ui/window.h"

namespace ui {

/// A small window, not yet shown, with the application's icon, name and version.
Owned<Window> makeAboutPanel(const QString& name, const QString& version);

} // namespace ui
