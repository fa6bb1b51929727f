/*
 * Lets a check box shrink to a square of its own height and paints it with a title shortened to
 * suit.
 */
#include "ui/check_box.h"

#include "ui/shortened_title.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

QSize CheckBox::minimumSizeHint() const {
    return {sizeHint().height(), sizeHint().height()};
}

void CheckBox::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    // A hint of 120 in a width of 90 asks for 30 less.
    option.text = shortenedTitle(*this, sizeHint().width() - width());
    QStylePainter(this).drawControl(QStyle::CE_CheckBox, option);
}

} // namespace ui
