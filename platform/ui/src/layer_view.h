#pragma once

#include <QWidget>

#include <atomic>
#include <cstdint>
#include <functional>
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

    /// Told the size in device pixels whenever it may have changed.
    std::function<void(double width, double height)> onFit;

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
