/*
 * Lets a combo box shrink below its preferred width by cutting the title with an ellipsis as it
 * paints.
 */
#include "ui/pop_up.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QWheelEvent>

namespace ui {
namespace {

constexpr int leastWidth = 64;

} // namespace

PopUp::PopUp() {
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(AdjustToContents);
}

QSize PopUp::minimumSizeHint() const {
    // Only the width is capped: a hint 200 wide becomes 64, one 50 wide stays 50, and the height
    // is unchanged.
    return sizeHint().boundedTo({leastWidth, QWIDGETSIZE_MAX});
}

void PopUp::paintEvent(QPaintEvent*) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (width() < sizeHint().width()) {
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
    }
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void PopUp::wheelEvent(QWheelEvent* event) {
    // An ignored event goes on to the parent widget.
    event->ignore();
}

} // namespace ui
