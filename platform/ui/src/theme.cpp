/*
 * Answers questions about colours and fonts from the application's palette and font at the moment
 * of the call, so nothing is cached. The fainter colours are the label colour with less alpha,
 * yellow and red depend on whether the theme is dark, and fonts are scaled from the system font. A
 * filter on the application passes font changes on to the widgets.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QPointer>
#include <QWidget>

namespace ui {
namespace {

QColor paletteColour(QPalette::ColorRole role) {
    return QGuiApplication::palette().color(QPalette::Active, role);
}

QColor fadedLabel(float opacity) {
    QColor faded = paletteColour(QPalette::WindowText);
    // Multiplies the alpha that the palette gives, so a label at 0.8 faded by 0.5 ends at 0.4.
    faded.setAlphaF(faded.alphaF() * opacity);
    return faded;
}

class FontChangeSpreader final : public QObject {
public:
    FontChangeSpreader() : QObject(qApp) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The copies go to widgets and not to `qApp`, so they fail this test and set off no
        // further round.
        if (event->type() == QEvent::ApplicationFontChange && watched == qApp) {
            for (QWidget* widget : QApplication::allWidgets())
                QApplication::postEvent(widget, new QEvent(QEvent::ApplicationFontChange));
        }
        return false;
    }
};

} // namespace

QColor colour(Colour name) {
    switch (name) {
    case Colour::Label:
        break;
    case Colour::SecondaryLabel:
        return fadedLabel(0.65F);
    case Colour::TertiaryLabel:
        return fadedLabel(0.45F);
    case Colour::DisabledText:
        return fadedLabel(0.35F);
    case Colour::Separator:
        return fadedLabel(0.15F);
    case Colour::SelectedText:
        return paletteColour(QPalette::HighlightedText);
    case Colour::Accent:
        return paletteColour(QPalette::Highlight);
    case Colour::Yellow:
        return isDarkTheme() ? QColor(0xf6, 0xd3, 0x2d) : QColor(0xd0, 0x94, 0x00);
    case Colour::Red:
        return isDarkTheme() ? QColor(0xff, 0x6b, 0x5e) : QColor(0xd0, 0x22, 0x28);
    }
    return paletteColour(QPalette::WindowText);
}

bool isDarkTheme() {
    return paletteColour(QPalette::Window).lightness() < paletteColour(QPalette::WindowText).lightness();
}

QFont font(const TextStyle& style) {
    const QFont system = QGuiApplication::font();
    QFont styled = system;
    if (style.typeface == Typeface::Monospaced) {
        styled = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        styled.setStyleHint(QFont::Monospace);
    }
    styled.setWeight(style.weight);

    const double scale = style.size / bodyTextSize;
    // A style of 26 doubles a system font of 10 points to 20. A font set in pixels reports -1
    // points, so its pixel size is scaled instead.
    if (system.pointSizeF() > 0)
        styled.setPointSizeF(system.pointSizeF() * scale);
    else
        styled.setPixelSize(qRound(system.pixelSize() * scale));
    return styled;
}

void spreadFontChanges() {
    // The spreader is a child of `qApp` and goes with it. The pointer then turns null, so a later
    // application gets a spreader of its own.
    static QPointer<FontChangeSpreader> spreader;
    if (!spreader)
        spreader = new FontChangeSpreader;
}

} // namespace ui
