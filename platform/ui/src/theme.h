#pragma once

#include <QColor>
#include <QFont>

// Colours and fonts by their purpose. Each answer comes from the application's palette and font as they are now, so ask
// again when painting, or when a widget hears that either has changed.
namespace ui {

enum class Colour {
    Label,
    SecondaryLabel,
    TertiaryLabel,
    DisabledText,
    SelectedText, ///< on `Accent`
    Accent,
    Separator,
    Yellow,
    Red,
};

/// The fainter labels and the separator are translucent, so they read on any background of the theme.
QColor colour(Colour name);

bool isDarkTheme();

/// The size of running text. Sizes are relative to it: text of this size is as large as the user's system font.
inline constexpr double bodyTextSize = 13;

enum class Typeface { System, Monospaced };

struct TextStyle {
    double size = bodyTextSize;
    QFont::Weight weight = QFont::Normal;
    Typeface typeface = Typeface::System;
};

QFont font(const TextStyle& style);

/// From the first call on, `QEvent::ApplicationFontChange` reaches every widget. Qt tells only windows, and a widget
/// with a font of its own inherits no change from them.
void spreadFontChanges();

} // namespace ui
