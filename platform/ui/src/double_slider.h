#pragma once

#include "ui/hook.h"

#include <QSlider>

#include <optional>
#include <vector>

namespace ui {

/// A horizontal slider over real numbers. It leaves the wheel to the panel around it.
class DoubleSlider final : public QSlider {
public:
    DoubleSlider();

    /// Hears the user's moves, and never the setters below.
    Hook<double> onMove;

    void setLeast(double least);
    void setMost(double most);

    /// Restricts the values to `count` evenly spaced ticks; none, or fewer, frees them.
    void setTickCount(int count);

    /// The number outlasts a range that does not hold it yet. An echo of the user's moves is dropped, however late it
    /// comes, and while the user drags or holds a key any other number waits for the release.
    void setNumber(double number);

    /// Within the range, and on a tick if there are any.
    double number() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool showsTicks() const;
    QRect handleRect() const;
    double numberAt(int position) const;
    void showNumber();
    bool takeEcho(double number);
    void letGoOfKey();
    void moved(int position);
    void released();

    double least_ = 0;
    double most_ = 1;
    double number_ = 0;
    bool hasTicks_ = false;
    std::vector<double> unechoed_; ///< the newest of what the listener has heard and not yet given back, oldest first
    std::optional<int> heldKey_;
    std::optional<double> afterDrag_;
};

} // namespace ui
