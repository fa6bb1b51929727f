/*
 * Links a layer that is drawn into elsewhere with a widget that paints its newest frame. Each new
 * frame calls back, and the callback queues a repaint on the main queue. The other way, the view
 * reports its size through `onFit` and gives the layer its refresh rate and visibility, prompted
 * by its own events and by the window's expose events.
 */
#include "ui/layer_view.h"

#include "gpu/layer.h"
#include "os/main_queue.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace ui {

LayerView::LayerView() : layer_(gpu::Layer::create()) {
    // Qt then clears nothing beforehand, so `paintEvent` has to cover the whole view.
    setAttribute(Qt::WA_OpaquePaintEvent);
    layer_->set_visibility(gpu::Visibility::Hidden);
    layer_->on_new_frame([this] {
        // While a repaint is queued, further frames need none of their own, as it will fetch the
        // newest.
        if (repaintQueued_.exchange(true))
            return;
        os::postToMainQueue(*this, [this] {
            // Cleared before the repaint, so a frame that arrives from now on queues another.
            repaintQueued_ = false;
            update();
        });
    });
}

LayerView::~LayerView() {
    // The callback holds `this` and must not outlast it.
    layer_->on_new_frame(nullptr);
}

std::uint64_t LayerView::layerAddress() const {
    return layer_->address();
}

bool LayerView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        // Installing the filter again at a later show does not double it.
        if (QWindow* handle = window()->windowHandle())
            handle->installEventFilter(this);
        updateVisibility();
        fit();
        break;
    case QEvent::Hide:
        layer_->set_visibility(gpu::Visibility::Hidden);
        break;
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
        fit();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool LayerView::eventFilter(QObject* watched, QEvent* event) {
    // The only word of a window on another desktop, of one that Wayland has minimised, or of a screen's new scale.
    if (event->type() == QEvent::Expose) {
        updateVisibility();
        fit();
    }
    return QWidget::eventFilter(watched, event);
}

void LayerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto frame = layer_->newest_frame();
    if (!frame)
        return painter.fillRect(rect(), Qt::black);

    // The image does not copy the pixels; `frame` keeps them alive until they are drawn.
    const QImage image(reinterpret_cast<const uchar*>(frame->pixels.data()), static_cast<int>(frame->size.width),
                       static_cast<int>(frame->size.height), QImage::Format_RGB32);
    // At a fractional scale the view may reach into one more pixel than its frames have.
    const QSizeF natural = QSizeF(image.size()) / devicePixelRatio();
    // At a scale of 1.5 a view 101 points wide spans 151.5 pixels. A frame of 151 is 100.67 points
    // wide, less than one short, so it is drawn unscaled over black. A frame further off is
    // stretched to the view.
    const bool fits = std::abs(natural.width() - width()) < 1 && std::abs(natural.height() - height()) < 1;
    if (fits && devicePixelRatio() != std::floor(devicePixelRatio()))
        painter.fillRect(rect(), Qt::black);
    painter.drawImage(QRectF({0, 0}, fits ? natural : size()), image);
}

void LayerView::fit() {
    if (!isVisible())
        return;
    layer_->set_refresh_rate(screen()->refreshRate());
    onFit(width() * devicePixelRatio(), height() * devicePixelRatio());
}

void LayerView::updateVisibility() {
    const QWindow* handle = window()->windowHandle();
    const bool seen = isVisible() && handle && handle->isExposed() && !window()->isMinimized();
    layer_->set_visibility(seen ? gpu::Visibility::Visible : gpu::Visibility::Hidden);
}

} // namespace ui
