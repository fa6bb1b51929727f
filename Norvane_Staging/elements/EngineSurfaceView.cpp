/*
 * Turns mouse, wheel, key and touch input into calls on the engine. Touches and native gestures
 * are taken out in event(), and the rest goes on to the base class, which leads to the other
 * handlers. Two-finger input belongs to the tracker, which is given the engine's functions at
 * construction, while drags with the mouse or one finger end in pan().
 */
#include "shell/elements/EngineSurfaceView.h"

#include "ovrel/norvane/engine.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>

namespace shell {

using namespace ovrel::norvane;

namespace {

constexpr double zoomPerNotch = 0.1; ///< as a natural logarithm

void sendFingers(QPointF first, QPointF second) {
    norvane_engine_fingers(static_cast<float>(first.x()), static_cast<float>(first.y()), static_cast<float>(second.x()),
                           static_cast<float>(second.y()));
}

} // namespace

EngineSurfaceView::EngineSurfaceView() : fingers_(*this, sendFingers, norvane_engine_lifted) {
    setFocusPolicy(Qt::WheelFocus); // so that R undoes a zoom, whichever control was used last
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool EngineSurfaceView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touchEvent(static_cast<QTouchEvent&>(*event));
        break;
    case QEvent::NativeGesture:
        fingers_.gesture(static_cast<QNativeGestureEvent&>(*event));
        break;
    default:
        return LayerView::event(event);
    }
    event->accept();
    return true;
}

// Marks where a drag begins. Without it the first move would pan by the whole distance from the
// previous drag's end.
void EngineSurfaceView::mousePressEvent(QMouseEvent* event) {
    lastPointer_ = event->globalPosition();
}

void EngineSurfaceView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF last = std::exchange(lastPointer_, event->globalPosition());
    if (event->buttons().testFlag(Qt::LeftButton))
        pan(lastPointer_ - last);
}

void EngineSurfaceView::wheelEvent(QWheelEvent* event) {
    if (fingers_.scroll(*event))
        return;
    // Divided as a double, so a fine wheel's 60 units count as half a notch. One notch up zooms by
    // exp(0.1), about 1.105, and one down by about 0.905, so the two cancel out.
    const double notches = event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep};
    norvane_engine_zoom(static_cast<float>(std::exp(zoomPerNotch * notches)));
}

void EngineSurfaceView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_R)
        norvane_engine_reset();
    else
        LayerView::keyPressEvent(event);
}

void EngineSurfaceView::touchEvent(const QTouchEvent& event) {
    fingers_.touch(event);
    // Qt makes no mouse of a finger whose touches are accepted.
    const bool onScreen = event.deviceType() == QInputDevice::DeviceType::TouchScreen;
    // One finger on a touchpad moves the pointer instead, so it must not pan here.
    if (onScreen && event.type() == QEvent::TouchUpdate && event.pointCount() == 1)
        pan(event.points().front().globalPosition() - event.points().front().globalLastPosition());
}

void EngineSurfaceView::pan(QPointF points) const {
    // Qt measures in device-independent points: at a ratio of 2, a move of 10 points pans 20
    // pixels.
    const QPointF pixels = points * devicePixelRatio();
    norvane_engine_pan(static_cast<float>(pixels.x()), static_cast<float>(pixels.y()));
}

} // namespace shell
