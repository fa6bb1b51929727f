#include "ui/toast_surface.h"

#include "ui/overlay_layout.h"
#include "ui/plate.h"
#include "ui/theme.h"

#include <QGraphicsEffect>
#include <QHideEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace ui {
namespace {

constexpr QSize largestSize(4096, 2048); ///< since all of it is drawn into one picture, seen or not
constexpr double cornerRadius = 12;
constexpr double borderWidth = 0.5;
constexpr float plateOpacity = 0.96F;
constexpr int shadowRadius = 12;
constexpr int shadowDrop = 3;
constexpr float shadowOpacity = 0.18F;
constexpr QMargins shadowMargins(shadowRadius, shadowRadius - shadowDrop, shadowRadius, shadowRadius + shadowDrop);
constexpr int fadeInMilliseconds = 200;
constexpr int fadeOutMilliseconds = 150;

/// Faint plates of growing size add up to a soft edge, for far less than a blur would cost.
void paintShadow(QPainter& painter, const QRectF& plate) {
    const QColor shade = QColor::fromRgbF(0, 0, 0, shadowOpacity / shadowRadius);
    for (int spread = -shadowRadius / 2; spread < shadowRadius; spread += 2) {
        const QRectF layer = plate.translated(0, shadowDrop).adjusted(-spread, -spread, spread, spread);
        paintPlate(painter, layer, cornerRadius + spread, shade);
    }
}

void paintToast(QPainter& painter, const QRect& plate, const QPixmap& picture, double opacity) {
    painter.save();
    painter.setOpacity(opacity);
    paintShadow(painter, plate);
    painter.drawPixmap(plate.topLeft(), picture);
    painter.restore();
}

/// The last picture of a toast, which fades where the toast was and then deletes itself. By the time a toast goes its
/// content has usually gone, so the toast itself has nothing left to show.
class Afterimage final : public QWidget {
public:
    Afterimage(QWidget& parent, const QRect& plate, QPixmap picture, double opacity)
        : QWidget(&parent), picture_(std::move(picture)) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(plate + shadowMargins);
        fade_.setStartValue(opacity);
        fade_.setEndValue(0.0);
        fade_.setDuration(fadeOutMilliseconds);
        connect(&fade_, &QVariantAnimation::valueChanged, this, [this] { update(); });
        connect(&fade_, &QVariantAnimation::finished, this, &QObject::deleteLater);
        fade_.start();
        show();
        QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection); // once the parent has been rearranged
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintToast(painter, rect() - shadowMargins, picture_, fade_.currentValue().toDouble());
    }

private:
    QPixmap picture_;
    QVariantAnimation fade_;
};

} // namespace

/// Draws the surface and its content as one picture, so that they fade as one, with a shadow beyond their bounds.
class ToastSurface::Effect final : public QGraphicsEffect {
public:
    explicit Effect(ToastSurface& surface) : surface_(surface) {
        fade_.setStartValue(0.0);
        fade_.setEndValue(1.0);
        fade_.setDuration(fadeInMilliseconds);
        connect(&fade_, &QVariantAnimation::valueChanged, this, &QGraphicsEffect::update);
        fade_.start();
    }

    QRectF boundingRectFor(const QRectF& bounds) const override { return bounds + shadowMargins; }

    void leaveAfterimage() {
        if (!picture_.isNull())
            new Afterimage(*surface_.parentWidget(), surface_.geometry(), picture_, fade_.currentValue().toDouble());
    }

protected:
    void draw(QPainter* painter) override {
        if (surface_.size().isEmpty())
            return;
        picture_ = sourcePixmap(Qt::LogicalCoordinates, nullptr, NoPad);
        paintToast(*painter, surface_.rect(), picture_, fade_.currentValue().toDouble());
    }

private:
    ToastSurface& surface_;
    QPixmap picture_;
    QVariantAnimation fade_;
};

ToastSurface::ToastSurface() : layout_(new OverlayLayout(*this)), effect_(new Effect(*this)) {
    setMaximumSize(largestSize);
    setGraphicsEffect(effect_);
}

void ToastSurface::setContent(const Views& views) {
    layout_->setViews(views);
}

void ToastSurface::hideEvent(QHideEvent* event) {
    const bool aloneInHiding = !event->spontaneous() && parentWidget() && parentWidget()->isVisible();
    if (aloneInHiding)
        effect_->leaveAfterimage();
}

void ToastSurface::paintEvent(QPaintEvent*) {
    QColor plate = palette().color(QPalette::Window);
    plate.setAlphaF(plateOpacity);
    QPainter painter(this);
    paintPlate(painter, rect(), cornerRadius, plate, QPen(colour(Colour::DisabledText), borderWidth));
}

} // namespace ui
