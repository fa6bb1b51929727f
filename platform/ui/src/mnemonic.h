#pragma once

#include <QString>

namespace ui {

/// A title that buttons and menus show as it stands. They would take a lone "&" for the mark of a shortcut.
inline QString withoutMnemonic(QString title) {
    return title.replace(u'&', QStringLiteral("&&"));
}

} // namespace ui
