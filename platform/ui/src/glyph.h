#pragma once

#include "ui/theme.h"

#include <QIcon>

#include <memory>
#include <optional>
#include <string_view>

class QSvgRenderer;

namespace ui {

/// A square shape without a colour of its own. It is drawn anew for each scale, so it is sharp at all of them.
class Glyph {
public:
    Glyph(std::shared_ptr<QSvgRenderer> shape, double size) : shape_(std::move(shape)), size_(size) {}

    /// In points.
    QSize size() const;

    /// Centred in `frame`, and made smaller where the frame is.
    void paint(QPainter& painter, const QRectF& frame, const QColor& tint) const;

    /// For buttons and actions. The icon looks its tint up whenever it is drawn, and so follows the theme.
    QIcon icon(Colour tint = Colour::Label) const;

    /// A square of `side` device pixels.
    QPixmap pixmap(int side, const QColor& tint) const;

private:
    std::shared_ptr<QSvgRenderer> shape_;
    double size_;
};

/// The bundle's "glyph-<name>" at `size` points; none when there is no such image. Each file is read once.
std::optional<Glyph> loadGlyph(std::string_view name, double size);

} // namespace ui
