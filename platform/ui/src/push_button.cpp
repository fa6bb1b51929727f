#include "ui/push_button.h"

#include "ui/plain_text.h"
#include "ui/shortened_title.h"

#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {
namespace {

constexpr QSize imageOnlySize(28, 28);
constexpr double imageOnlyRadius = 6;
constexpr int titlePadding = 8; ///< on each side, beyond the style's own, which leaves a long title almost none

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
    setAttribute(Qt::WA_Hover);
}

void PushButton::setTitle(const QString& title) {
    title_ = title;
    setText(plainTitle(title));
    setAccessibleName(title);
}

void PushButton::setLook(const Look& look) {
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
        connect(shortcut_, &QShortcut::activatedAmbiguously, this, &QPushButton::click);
    }
    shortcut_->setKeys(sequencesOf(key));
    setDefault(key == Key::Return);
}

QSize PushButton::sizeHint() const {
    return look_.imageOnly ? imageOnlySize : QPushButton::sizeHint() + QSize(2 * titlePadding, 0);
}

void PushButton::paintEvent(QPaintEvent*) {
    if (look_.imageOnly)
        paintImageOnly();
    else
        paintBordered();
}

Colour PushButton::inkColour() const {
    if (look_.imageOnly)
        return look_.selected ? Colour::Accent : Colour::SecondaryLabel;
    if (look_.selected)
        return Colour::SelectedText;
    return look_.destructive ? Colour::Red : Colour::Label;
}

void PushButton::paintImageOnly() {
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool showsFocus = hasFocus() && option.state.testFlag(QStyle::State_KeyboardFocusChange);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(showsFocus ? QPen(colour(Colour::Accent)) : Qt::NoPen);
    if (isEnabled() && (isDown() || underMouse()))
        painter.setBrush(colour(isDown() ? Colour::DisabledText : Colour::Separator));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), imageOnlyRadius, imageOnlyRadius);
    if (look_.glyph)
        look_.glyph->paint(painter, rect(), colour(isEnabled() ? inkColour() : Colour::DisabledText));
}

void PushButton::paintBordered() {
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isEnabled() && look_.selected)
        option.palette.setColor(QPalette::Button, colour(Colour::Accent));
    if (isEnabled() && inkColour() != Colour::Label)
        option.palette.setColor(QPalette::ButtonText, colour(inkColour()));
    option.text = shortenedTitle(*this, QPushButton::sizeHint().width() - width());
    QStylePainter(this).drawControl(QStyle::CE_PushButton, option);
}

} // namespace ui
