/*
 * Turns touches, native gestures and touchpad scrolling into the positions of two fingers, as
 * fractions of the view with y pointing up. Touch events carry both positions and go straight to
 * the callbacks. The other two tell only changes, which `move` applies to an imagined pair, kept
 * as a middle and a reach to either side, until `lift` ends it.
 */
#include "ui/finger_tracker.h"

#include "ui/desktop.h"

#include <QNativeGestureEvent>
#include <QTouchEvent>
#include <QTransform>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

/// X11 never says that a slide is over, so a pause this long has to.
constexpr int slideEndMilliseconds = 60;

/// For touchpads whose driver reports a slide as the turn of a wheel.
constexpr double pointsPerEighthDegree = 0.25;

bool isFromTouchpad(const QWheelEvent& event) {
    if (event.phase() != Qt::NoScrollPhase)
        return true;
    // On Wayland every slide has phases, and a mouse wheel may be put down to the touchpad beside it.
    return event.deviceType() == QInputDevice::DeviceType::TouchPad && !runsOnWayland();
}

} // namespace

// The view is held by reference and must outlive the tracker.
FingerTracker::FingerTracker(const QWidget& view, Moved moved, Lifted lifted)
    : view_(view), moved_(std::move(moved)), lifted_(std::move(lifted)) {
    stillness_.setSingleShot(true);
    stillness_.setInterval(slideEndMilliseconds);
    stillness_.callOnTimeout([this] { lift(); });
}

void FingerTracker::touch(const QTouchEvent& event) {
    QList<QEventPoint> touching = event.points();
    // A finger is still listed in the event that reports its release, so it has to go before the
    // count.
    touching.removeIf([](const QEventPoint& point) { return point.state() == QEventPoint::Released; });
    // This does not consult `down_`, so the listener may hear of a lift without a move before it.
    if (event.type() == QEvent::TouchCancel || touching.size() != 2)
        return lifted_();

    const auto position = [&](const QEventPoint& point) {
        if (event.deviceType() == QInputDevice::DeviceType::TouchPad)
            return QPointF(point.normalizedPosition().x(), 1 - point.normalizedPosition().y());
        return fraction(point.position());
    };
    moved_(position(touching[0]), position(touching[1]));
}

void FingerTracker::gesture(const QNativeGestureEvent& event) {
    if (event.fingerCount() > 2 || event.gestureType() == Qt::EndNativeGesture)
        return lift();
    // A pause timer left running by a scroll would lift the fingers in the middle of the gesture.
    stillness_.stop();
    if (event.gestureType() == Qt::ZoomNativeGesture)
        move({}, 1 + event.value(), 0);
    else if (event.gestureType() == Qt::RotateNativeGesture)
        move({}, 1, event.value());
    else if (event.gestureType() == Qt::PanNativeGesture)
        move(event.delta(), 1, 0);
}

bool FingerTracker::scroll(const QWheelEvent& event) {
    if (!isFromTouchpad(event))
        return false;
    // Momentum goes on after the fingers have left the pad, so it counts as a lift, but the event
    // is still claimed.
    if (event.phase() == Qt::ScrollEnd || event.phase() == Qt::ScrollMomentum) {
        lift();
        return true;
    }
    const bool inPixels = !event.pixelDelta().isNull();
    // A driver that reports only angles gives 120 for a usual wheel notch, which becomes 30
    // points.
    move(inPixels ? QPointF(event.pixelDelta()) : QPointF(event.angleDelta()) * pointsPerEighthDegree, 1, 0);
    // Each event restarts the timer, so it runs out only after the last one.
    if (event.phase() == Qt::NoScrollPhase)
        stillness_.start();
    return true;
}

void FingerTracker::move(QPointF slide, double scale, double clockwiseDegrees) {
    // The pair starts level around the centre: in a view 400 wide, at 100 and 300, or 0.25 and
    // 0.75. It is reported before the change is applied, so that the listener has a start to
    // measure from.
    if (!std::exchange(down_, true)) {
        middle_ = QRectF(view_.rect()).center();
        reach_ = {view_.width() / 4.0, 0};
        report();
    }
    middle_ += slide;
    // A scale of zero or less would collapse the pair or swap its fingers, so it is ignored,
    // rotation included.
    if (scale > 0)
        reach_ = QTransform().rotate(clockwiseDegrees).map(reach_) * scale;
    report();
}

void FingerTracker::report() const {
    moved_(fraction(middle_ - reach_), fraction(middle_ + reach_));
}

void FingerTracker::lift() {
    stillness_.stop();
    // Only the first lift after a move is passed on.
    if (std::exchange(down_, false))
        lifted_();
}

QPointF FingerTracker::fraction(QPointF position) const {
    // The lower bound of 1 avoids dividing by zero in an empty view. A y of 50 in a height of 200
    // gives 0.75.
    return {position.x() / std::max(1, view_.width()), 1 - position.y() / std::max(1, view_.height())};
}

} // namespace ui
