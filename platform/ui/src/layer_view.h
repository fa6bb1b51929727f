#pragma once

#include "ui/hook.h"

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <memory>

namespace gpu {
class Layer;
}

namespace ui {

/// Shows the newest frame of a layer that another thread draws into, pixel for pixel. While nobody can see the view,
/// its layer asks for no frames.
class LayerView : public QWidget {
public:
    LayerView();
    ~LayerView() override;

    /// What the drawing side finds the layer by.
    std::uint64_t layerAddress() const;

    /// Told the width and the height in device pixels whenever it may have changed.
    Hook<double, double> onFit;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    void updateVisibility();

    const std::shared_ptr<gpu::Layer> layer_;
    std::atomic<bool> repaintQueued_ = false;
};

} // namespace ui
