/*
 * Draws a wheel of spokes that fade behind a leading one. Painting starts a one-frame timer, the
 * timer moves the lead on and asks for a repaint, and that repaint starts the timer again.
 * `setSpinning` sets off the first paint; once it is off, the next paint draws nothing and starts
 * no timer.
 */
#include "ui/spinner.h"

#include "ui/theme.h"

#include <QPainter>

namespace ui {
namespace {

constexpr int side = 16;
constexpr int spokes = 8;
constexpr int frameMilliseconds = 100;
constexpr QLineF spokeLine(0, -3.75, 0, -6.75);
constexpr double spokeWidth = 1.75;

} // namespace

Spinner::Spinner() {
    setFixedSize(side, side);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Spinner::setSpinning(bool spinning) {
    spinning_ = spinning;
    update();
}

void Spinner::paintEvent(QPaintEvent*) {
    if (!spinning_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour(Colour::SecondaryLabel), spokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.translate(QRectF(rect()).center());
    // The spoke points straight up, and the turn is clockwise: a lead of 2 out of 8 gives 90
    // degrees.
    painter.rotate(360.0 * leadingSpoke_ / spokes);
    for (int behind = 0; behind < spokes; ++behind) {
        // Opacity falls from 1 for the leading spoke to 1/8 for the last, and the third has 0.75.
        painter.setOpacity(1 - static_cast<double>(behind) / spokes);
        painter.drawLine(spokeLine);
        painter.rotate(-360.0 / spokes);
    }

    // Each frame asks for the next, so a spinner that nobody sees costs nothing.
    if (!nextFrame_.isActive())
        nextFrame_.start(frameMilliseconds, this);
}

void Spinner::timerEvent(QTimerEvent*) {
    // A basic timer repeats until it is stopped, and here the next paint is to decide whether
    // there is another frame.
    nextFrame_.stop();
    leadingSpoke_ = (leadingSpoke_ + 1) % spokes;
    update();
}

} // namespace ui
