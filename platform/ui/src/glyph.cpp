/*
 * Turns SVG images from the bundle into pixmaps and icons of any colour. A shape is parsed when
 * first asked for and kept in a static map, so glyphs of one name share a renderer whatever their
 * size. Direct painting and icons both end in `Glyph::pixmap`, which renders the shape and then
 * recolours it.
 */
#include "ui/glyph.h"

#include "base/files.h"
#include "os/bundle.h"

#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <map>
#include <string>

namespace ui {
namespace {

constexpr int mostPixels = 2048; ///< along a side; a larger glyph is enlarged from that

// Keeps a glyph of its own, so an icon may outlive the one it was made from.
class TintedIcon final : public QIconEngine {
public:
    TintedIcon(Glyph glyph, Colour tint) : glyph_(std::move(glyph)), tint_(tint) {}

    QIconEngine* clone() const override { return new TintedIcon(glyph_, tint_); }

    void paint(QPainter* painter, const QRect& frame, QIcon::Mode mode, QIcon::State) override {
        glyph_.paint(*painter, frame, tintFor(mode));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        // The shorter side counts: a request for 32 by 20 gives 20 by 20.
        return glyph_.pixmap(std::min(size.width(), size.height()), tintFor(mode));
    }

private:
    QColor tintFor(QIcon::Mode mode) const {
        if (mode == QIcon::Disabled)
            return colour(Colour::DisabledText);
        // The normal and active modes take the icon's own tint.
        return colour(mode == QIcon::Selected ? Colour::SelectedText : tint_);
    }

    Glyph glyph_;
    Colour tint_;
};

std::shared_ptr<QSvgRenderer> readShape(std::string_view name) {
    const auto file = os::Bundle::main().resource("glyph-" + std::string(name), "svg");
    if (!file)
        return nullptr;
    // Read here, since Qt would take a file name that is not UTF-8 for another file's.
    const auto bytes = base::read_regular_file(*file);
    if (!bytes)
        return nullptr;
    // An image that cannot be parsed ends like a missing one, in null.
    auto shape = std::make_shared<QSvgRenderer>(QByteArray::fromStdString(*bytes));
    return shape->isValid() ? shape : nullptr;
}

} // namespace

QSize Glyph::size() const {
    return QSizeF(size_, size_).toSize();
}

void Glyph::paint(QPainter& painter, const QRectF& frame, const QColor& tint) const {
    const double scale = painter.device()->devicePixelRatio();
    const double side = std::min({size_, frame.width(), frame.height()});
    // A size of 15 at a scale of 1.5 gives 22.5, rounded to 23 pixels, which are then drawn 23 /
    // 1.5 = 15.33 points wide.
    const QPixmap image = pixmap(qRound(side * scale), tint);
    QRectF square(QPointF(), QSizeF(1, 1) * qRound(side * scale) / scale); // whole pixels, which need no resampling
    square.moveCenter(frame.center());
    painter.drawPixmap(square, image, image.rect());
}

QIcon Glyph::icon(Colour tint) const {
    return QIcon(new TintedIcon(*this, tint));
}

QPixmap Glyph::pixmap(int side, const QColor& tint) const {
    if (side <= 0)
        return {};
    QPixmap image(QSize(1, 1) * std::min(side, mostPixels));
    // A new pixmap holds undefined pixels, and leftovers would be tinted along with the shape.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    shape_->render(&painter);
    // Keeps the alpha of what is drawn and replaces its colour, so a half-covered edge pixel
    // becomes half-opaque tint.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), tint);
    painter.end();
    return image;
}

std::optional<Glyph> loadGlyph(std::string_view name, double size) {
    // The transparent comparison lets `find` take the view without building a string.
    static std::map<std::string, std::shared_ptr<QSvgRenderer>, std::less<>> shapes;
    auto known = shapes.find(name);
    if (known == shapes.end()) {
        // A failure is not remembered, so the next call looks for the file again.
        auto shape = readShape(name);
        if (!shape)
            return std::nullopt;
        known = shapes.emplace(name, std::move(shape)).first;
    }
    return Glyph(known->second, size);
}

} // namespace ui
