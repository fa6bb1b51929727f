#pragma once

#include <QPointF>
#include <QTimer>

#include <functional>

class QNativeGestureEvent;
class QTouchEvent;
class QWheelEvent;
class QWidget;

namespace ui {

/// Follows two fingers over a view. A touch screen tells where they are; a touchpad only tells how they pinch, turn and
/// slide, so a pair is made up that moves in just that way.
class FingerTracker {
public:
    /// Positions are fractions of the view's size, with y growing upward. A long slide leads beyond 0 and 1.
    using Moved = std::function<void(QPointF first, QPointF second)>;
    using Lifted = std::function<void()>;

    FingerTracker(const QWidget& view, Moved moved, Lifted lifted);

    void touch(const QTouchEvent& event);
    void gesture(const QNativeGestureEvent& event);

    /// False for a mouse wheel, which is no matter of fingers.
    bool scroll(const QWheelEvent& event);

private:
    void move(QPointF slide, double scale, double clockwiseDegrees);
    void report() const;
    void lift();
    QPointF fraction(QPointF position) const;

    const QWidget& view_;
    Moved moved_;
    Lifted lifted_;

    bool down_ = false;
    QPointF middle_; ///< between the made-up fingers, in the view's points
    QPointF reach_;  ///< from the middle to the second finger
    QTimer stillness_;
};

} // namespace ui
