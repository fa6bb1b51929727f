#include "ui/check_box.h"

#include "ui/shortened_title.h"
#include "ui/theme.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

QSize CheckBox::minimumSizeHint() const {
    return {sizeHint().height(), sizeHint().height()};
}

void CheckBox::paintEvent(QPaintEvent*) {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = shortenedTitle(*this, sizeHint().width() - width());
    // Styles darken the window's colour for the outline, which a dark theme leaves no room for.
    if (isDarkTheme())
        option.palette.setColor(QPalette::Window, Qt::gray);
    QStylePainter(this).drawControl(QStyle::CE_CheckBox, option);
}

} // namespace ui
