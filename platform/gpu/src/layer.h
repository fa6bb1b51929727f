#pragma once

#include "gpu/image.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace gpu {

enum class Visibility { Visible, Hidden };

/// Carries frames from the thread that draws them to the view that paints them, through three images: the newest, one
/// being painted and one being drawn. Neither side ever waits for the other's work. Any thread may call anything.
///
/// The view and the drawing side share the layer, so either may go first.
class Layer {
public:
    /// Visible, at 60 Hz, without a frame.
    static std::shared_ptr<Layer> create();

    /// A share of the living layer with this `address`; null for any other number.
    static std::shared_ptr<Layer> retain(std::uint64_t address);

    ~Layer();

    std::uint64_t address() const;

    // The view's side.

    /// `notify` runs on the drawing thread after each new frame and should only ask for a repaint. Once this returns,
    /// the previous function is not running and will not run again: a view passes null before it goes.
    void on_new_frame(std::function<void()> notify);

    /// Null before the first frame. The image stays as it is while it is held; hold it for one paint only. Its size
    /// trails the view's during a resize.
    std::shared_ptr<const Image> newest_frame() const;

    /// A hidden layer gives no drawables, and keeps its newest frame.
    void set_visibility(Visibility visibility);

    /// A rate that no screen has is ignored.
    void set_refresh_rate(double hertz);

    // The drawing side.

    /// Waits for the screen's next refresh and lends out an image to draw into, of any size and content. Null when
    /// the layer stays hidden, or no image comes free, for a tenth of a second.
    std::shared_ptr<Image> next_drawable();

    /// Makes a drawable the newest frame. One that is let go instead leaves the last frame standing.
    void present(std::shared_ptr<Image> drawable);

private:
    using Clock = std::chrono::steady_clock;
    struct Spares;

    Layer();
    bool wait_for_refresh();

    const std::shared_ptr<Spares> spares_; ///< outlives the layer while one of its images is held

    mutable std::mutex mutex_;
    std::shared_ptr<const Image> newest_;
    Visibility visibility_ = Visibility::Visible;
    std::condition_variable visibility_changed_;
    std::chrono::nanoseconds refresh_interval_;
    Clock::time_point next_refresh_;

    std::mutex notify_mutex_;
    std::function<void()> notify_;
};

} // namespace gpu
