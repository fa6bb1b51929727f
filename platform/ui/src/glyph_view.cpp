/*
 * Paints the glyph centred in the widget and looks its colour up each time, so a repaint follows
 * the theme.
 */
#include "ui/glyph_view.h"

#include <QPainter>

namespace ui {

GlyphView::GlyphView() {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GlyphView::setGlyph(std::optional<Glyph> glyph, Colour tint) {
    glyph_ = std::move(glyph);
    tint_ = tint;
    update();
}

void GlyphView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (glyph_)
        glyph_->paint(painter, rect(), colour(tint_));
}

} // namespace ui
