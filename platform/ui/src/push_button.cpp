/*
 * Presses, measures and paints a button whose state is its plain title and the last look it was
 * given. The look settles the ink colour and, with the title, the size hints. It also picks the
 * way of painting: an image-only button is drawn here entirely, a selected and enabled one gets an
 * accent plate under the style's label, and the others keep the style's bevel.
 */
#include "ui/push_button.h"

#include "ui/plain_text.h"
#include "ui/plate.h"
#include "ui/shortened_title.h"

#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {
namespace {

constexpr QSize imageOnlySize(28, 28);
constexpr int leastHeight = 24; ///< so that buttons with and without a glyph line up
constexpr int titlePadding = 6; ///< on each side, at the least
constexpr int glyphGap = 6;
constexpr int pressedDarkness = 120; ///< percent

QList<QKeySequence> sequencesOf(PushButton::Key key) {
    if (key == PushButton::Key::Return)
        return {Qt::Key_Return, Qt::Key_Enter};
    if (key == PushButton::Key::Escape)
        return {Qt::Key_Escape};
    return {};
}

} // namespace

PushButton::PushButton() {
    setAutoDefault(false); // in a dialog, taking the focus would otherwise take Return as well
    // Repaints the button as the mouse enters and leaves, which the hover fill in
    // `paintBackground` depends on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PushButton::setTitle(const QString& title) {
    title_ = title;
    setText(plainTitle(title));
    setAccessibleName(title);
}

void PushButton::setLook(const Look& look) {
    // Stored first, because `inkColour` reads it when the icon is made below.
    look_ = look;
    setIcon(look.glyph ? look.glyph->icon(inkColour()) : QIcon());
    if (look.glyph)
        setIconSize(look.glyph->size());
    setFlat(look.imageOnly);
    setMinimumSize(look.imageOnly ? imageOnlySize : QSize(0, 0));
    setAccessibleDescription(look.imageOnly && look.selected ? QStringLiteral("on") : QString());
    updateGeometry();
    update();
}

void PushButton::setKey(Key key) {
    if (!shortcut_) {
        shortcut_ = new QShortcut(this);
        shortcut_->setAutoRepeat(false);
        connect(shortcut_, &QShortcut::activated, this, &QPushButton::click);
        // Qt sends this signal instead of the other when several shortcuts claim the same key, so
        // the button still answers.
        connect(shortcut_, &QShortcut::activatedAmbiguously, this, &QPushButton::click);
    }
    // With `Key::None` the list is empty: the shortcut stays but answers to no key.
    shortcut_->setKeys(sequencesOf(key));
    setDefault(key == Key::Return);
}

// A title 80 wide without a glyph gives a minimum of 92 and a preferred width of at least 104.
QSize PushButton::sizeHint() const {
    if (look_.imageOnly)
        return imageOnlySize;
    // Styles leave a long title almost no padding.
    return minimumSizeHint().grownBy({titlePadding, 0, titlePadding, 0}).expandedTo(QPushButton::sizeHint());
}

QSize PushButton::minimumSizeHint() const {
    if (look_.imageOnly)
        return imageOnlySize;
    const int glyphWidth = look_.glyph ? iconSize().width() + glyphGap : 0;
    // `TextShowMnemonic` measures the doubled "&&" of a plain title as the single character that
    // is drawn.
    return {glyphWidth + fontMetrics().size(Qt::TextShowMnemonic, text()).width() + 2 * titlePadding,
            std::max(leastHeight, QPushButton::sizeHint().height())};
}

void PushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (look_.imageOnly || (look_.selected && isEnabled()))
        paintBackground(painter);
    else
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

    if (!look_.imageOnly)
        paintLabel(painter, option);
    else if (look_.glyph)
        look_.glyph->paint(painter, rect(), colour(isEnabled() ? inkColour() : Colour::DisabledText));
}

Colour PushButton::inkColour() const {
    if (look_.imageOnly)
        return look_.selected ? Colour::Accent : Colour::SecondaryLabel;
    if (look_.selected)
        return Colour::SelectedText;
    return look_.destructive ? Colour::Red : Colour::Label;
}

void PushButton::paintBackground(QPainter& painter) const {
    QBrush fill;
    // A button with a title comes here only when it is selected and enabled, so it needs no fill
    // for other states.
    if (!look_.imageOnly)
        fill = isDown() ? colour(Colour::Accent).darker(pressedDarkness) : colour(Colour::Accent);
    else if (isEnabled() && (isDown() || underMouse()))
        fill = colour(isDown() ? Colour::DisabledText : Colour::Separator);
    const QPen ring = focusRing(look_.imageOnly ? Ground::Plain : Ground::Accent);
    paintPlate(painter, rect(), controlRadius, fill, showsFocus(*this) ? ring : Qt::NoPen);
}

void PushButton::paintLabel(QPainter& painter, QStyleOptionButton option) const {
    // The second argument is the width that is lacking: 12 for a minimum of 92 in a button 80
    // wide, negative where there is room.
    option.text = shortenedTitle(*this, minimumSizeHint().width() - width());
    if (look_.glyph && !title_.isEmpty())
        option.text.prepend(u' '); // styles set the glyph hard against the title
    if (isEnabled() && inkColour() != Colour::Label)
        option.palette.setColor(QPalette::ButtonText, colour(inkColour()));
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}

} // namespace ui
