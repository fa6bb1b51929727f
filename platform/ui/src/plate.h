#pragma once

#include <QPen>

class QPainter;
class QWidget;

// The rounded shape that controls are made of, and the one way in which they show the focus.
namespace ui {

inline constexpr double controlRadius = 6; ///< points

/// The edge lies just inside the frame, so that it covers whole pixels.
void paintPlate(QPainter& painter, const QRectF& frame, double radius, const QBrush& fill,
                const QPen& edge = Qt::NoPen);

enum class Ground { Plain, Accent };

/// The edge of the plate that has the focus.
QPen focusRing(Ground ground);

/// Whether the widget has the focus and the user moves that with the keyboard.
bool showsFocus(const QWidget& widget);

} // namespace ui
