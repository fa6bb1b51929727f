#pragma once

#include <QString>

// Qt reads markup into some of the texts that it is given. These keep a text as it stands.
namespace ui {

/// For the titles of buttons and menu items, where "&" would mark a mnemonic and a tab would begin a shortcut.
QString plainTitle(QString text);

/// For tool tips, which would show anything that looks like HTML as such.
QString plainToolTip(const QString& text);

} // namespace ui
