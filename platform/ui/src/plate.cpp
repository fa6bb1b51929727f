/*
 * Draws rounded plates and decides when and in which colour a control shows its focus.
 */
#include "ui/plate.h"

#include "ui/theme.h"

#include <QPainter>
#include <QWidget>

namespace ui {

void paintPlate(QPainter& painter, const QRectF& frame, double radius, const QBrush& fill, const QPen& edge) {
    // A pen straddles its path by half its width: with a 2-point edge and a radius of 6, the path
    // moves in by 1 and takes a radius of 5.
    const double half = edge.style() == Qt::NoPen ? 0 : edge.widthF() / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(edge);
    painter.setBrush(fill);
    painter.drawRoundedRect(frame.adjusted(half, half, -half, -half), radius - half, radius - half);
}

QPen focusRing(Ground ground) {
    constexpr double width = 2;
    return {colour(ground == Ground::Accent ? Colour::SecondaryLabel : Colour::Accent), width};
}

bool showsFocus(const QWidget& widget) {
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace ui
