/*
 * A widget of fixed size for one optional glyph; its size hint is its minimum size, which its user
 * has to set.
 */
#pragma once

#include "ui/glyph.h"

#include <QWidget>

namespace ui {

/// Shows a glyph, or nothing.
class GlyphView final : public QWidget {
public:
    GlyphView();

    void setGlyph(std::optional<Glyph> glyph, Colour tint);

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<Glyph> glyph_;
    Colour tint_ = Colour::Label;
};

} // namespace ui
