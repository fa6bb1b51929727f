#pragma once

#include "ui/finger_tracker.h"
#include "ui/layer_view.h"

class QTouchEvent;

namespace shell {

/// Shows the world engine's frames, and steers it: a drag pans, the wheel zooms, two fingers do both and turn, R
/// resets.
class EngineSurfaceView final : public ui::LayerView {
public:
    EngineSurfaceView();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void touchEvent(const QTouchEvent& event);
    void pan(QPointF points) const;

    ui::FingerTracker fingers_;
    QPointF lastPointer_; ///< on the screen, so that a window that moves pans nothing
};

} // namespace shell
