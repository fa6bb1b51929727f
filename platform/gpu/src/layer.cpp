#include "gpu/layer.h"

#include "base/guarded.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <thread>

namespace gpu {
namespace {

using namespace std::chrono_literals;

constexpr int image_count = 3;
constexpr double usual_refresh_hertz = 60;
constexpr double least_refresh_hertz = 10;
constexpr double most_refresh_hertz = 1000;

/// Bounded, so that a view which hides or stops painting cannot keep the drawing thread from ending.
constexpr auto longest_wait = 100ms;

std::chrono::nanoseconds interval_at(double hertz) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(1s / hertz);
}

/// By address. Never destroyed: a drawing thread may let go of its layer while the process ends.
auto& living_layers() {
    static auto* const layers = new base::Guarded<std::map<std::uint64_t, std::weak_ptr<Layer>>>;
    return *layers;
}

} // namespace

/// The images that nobody holds.
struct Layer::Spares {
    std::mutex mutex;
    std::condition_variable returned;
    std::vector<std::unique_ptr<Image>> images;

    std::unique_ptr<Image> take() {
        std::unique_lock lock(mutex);
        if (!returned.wait_for(lock, longest_wait, [this] { return !images.empty(); }))
            return nullptr;
        auto image = std::move(images.back());
        images.pop_back();
        return image;
    }

    void put(std::unique_ptr<Image> image) {
        const std::lock_guard lock(mutex);
        images.push_back(std::move(image));
        returned.notify_one();
    }
};

std::shared_ptr<Layer> Layer::create() {
    std::shared_ptr<Layer> layer(new Layer);
    if (const auto layers = living_layers().lock())
        layers->emplace(layer->address(), layer);
    return layer;
}

std::shared_ptr<Layer> Layer::retain(std::uint64_t address) {
    const auto layers = living_layers().lock();
    return layers && layers->contains(address) ? layers->at(address).lock() : nullptr;
}

Layer::Layer() : spares_(std::make_shared<Spares>()), refresh_interval_(interval_at(usual_refresh_hertz)) {
    for (int count = 0; count < image_count; ++count)
        spares_->put(std::make_unique<Image>());
}

Layer::~Layer() {
    if (const auto layers = living_layers().lock())
        layers->erase(address());
}

std::uint64_t Layer::address() const {
    return reinterpret_cast<std::uintptr_t>(this);
}

void Layer::on_new_frame(std::function<void()> notify) {
    const std::lock_guard lock(notify_mutex_);
    notify_ = std::move(notify);
}

std::shared_ptr<const Image> Layer::newest_frame() const {
    const std::lock_guard lock(mutex_);
    return newest_;
}

void Layer::set_visibility(Visibility visibility) {
    const std::lock_guard lock(mutex_);
    visibility_ = visibility;
    visibility_changed_.notify_all();
}

void Layer::set_refresh_rate(double hertz) {
    const std::lock_guard lock(mutex_);
    if (hertz >= least_refresh_hertz && hertz <= most_refresh_hertz)
        refresh_interval_ = interval_at(hertz);
}

std::shared_ptr<Image> Layer::next_drawable() {
    auto image = wait_for_refresh() ? spares_->take() : nullptr;
    if (!image)
        return nullptr;
    return {image.release(), [spares = spares_](Image* lent) { spares->put(std::unique_ptr<Image>(lent)); }};
}

void Layer::present(std::shared_ptr<Image> drawable) {
    {
        const std::lock_guard lock(mutex_);
        newest_ = std::move(drawable);
    }
    const std::lock_guard lock(notify_mutex_);
    if (notify_)
        notify_();
}

/// There is no vertical sync to wait for, so the layer keeps time itself. A late frame starts at once: waiting for a
/// whole refresh would halve the rate of a renderer that is only a little too slow.
bool Layer::wait_for_refresh() {
    std::unique_lock lock(mutex_);
    if (!visibility_changed_.wait_for(lock, longest_wait, [this] { return visibility_ == Visibility::Visible; }))
        return false;
    const auto refresh = next_refresh_;
    next_refresh_ = std::max(refresh + refresh_interval_, Clock::now());
    lock.unlock();
    std::this_thread::sleep_until(refresh);
    return true;
}

} // namespace gpu
