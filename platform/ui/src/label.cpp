/*
 * Shows plain text, by itself on one line or through QLabel where it wraps or has a selection.
 * Style and colour are kept by name, and `event` resolves them again when the palette or the
 * application's font changes. Size hint and painting measure the same first line, so a label of
 * the hinted width shows it uncut.
 */
#include "ui/label.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace ui {
namespace {

constexpr QChar ellipsis = u'…';

} // namespace

Label::Label(const TextStyle& style, Colour colour) {
    spreadFontChanges();
    setTextFormat(Qt::PlainText);
    setTextStyle(style);
    setColour(colour);
}

void Label::setTextStyle(const TextStyle& style) {
    style_ = style;
    setFont(ui::font(style));
}

void Label::setColour(Colour colour) {
    colour_ = colour;
    const QColor wanted = ui::colour(colour);
    // Setting a palette sends a palette change, which leads back here through `event`; this return
    // ends the circle.
    if (palette().color(QPalette::WindowText) == wanted)
        return;
    // Only one role is set, so the others are still inherited.
    QPalette tinted;
    tinted.setColor(QPalette::WindowText, wanted);
    setPalette(tinted);
}

void Label::setSelectable(bool selectable) {
    setTextInteractionFlags(selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
}

QSize Label::sizeHint() const {
    // Wrapping is for when room is short, so a label that may wrap still asks for its whole width.
    const QFontMetricsF metrics(font());
    const QSizeF size =
        wordWrap() ? metrics.size(0, text()) : QSizeF(metrics.horizontalAdvance(singleLine()), metrics.height());
    // Rounded up, since a width of 40.2 cut to 40 would already bring the ellipsis.
    return {qCeil(size.width()), qCeil(size.height())};
}

QSize Label::minimumSizeHint() const {
    if (wordWrap())
        return QLabel::minimumSizeHint();
    const QSize whole = sizeHint();
    // A text narrower than the ellipsis needs only its own width.
    return {std::min(whole.width(), fontMetrics().horizontalAdvance(ellipsis)), whole.height()};
}

int Label::heightForWidth(int width) const {
    return wordWrap() ? QLabel::heightForWidth(width) : -1;
}

bool Label::event(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        setColour(colour_);
    else if (event->type() == QEvent::ApplicationFontChange)
        setTextStyle(style_);
    return QLabel::event(event);
}

void Label::paintEvent(QPaintEvent* event) {
    // Only the base class can show a selection.
    if (wordWrap() || hasSelectedText())
        return QLabel::paintEvent(event);
    const QString shown = QFontMetricsF(font()).elidedText(singleLine(), Qt::ElideRight, width());
    QPainter(this).drawText(rect(), static_cast<int>(alignment()) | Qt::TextSingleLine, shown);
}

QString Label::singleLine() const {
    const QString whole = text();
    const qsizetype end = whole.indexOf(u'\n');
    // "One\nTwo" becomes "One…".
    return end < 0 ? whole : whole.first(end) + ellipsis;
}

} // namespace ui
