/*
 * Folds one update's input into a single Motion, applies it to the camera and keeps a velocity for
 * coasting. Helm::steer sums the batch, asking touch for the motion between two finger positions,
 * and hands the sum to move. move either follows the gesture, waits under resting fingers or
 * coasts. The touch and the coast outlast an update, so the same Helm must serve each call.
 */
#include "norvane_engine/scene/steering.h"

#include "base/overloaded.h"

#include <algorithm>

namespace norvane_engine::scene::camera {
namespace {

constexpr double longest_step = 0.1;   ///< seconds; a stalled update must not fling the camera
constexpr double resting_after = 0.08; ///< seconds
// After one second of coasting, 0.998 to the power of 1000 leaves about 13.5% of the speed.
constexpr double speed_kept_per_millisecond = 0.998;

double step_since(std::optional<time::Instant> earlier, time::Instant now) {
    return std::min(time::seconds_between(earlier, now), longest_step);
}

/// A single infinity or NaN would stay in the camera and its velocity for good.
bool are_finite(auto... values) {
    return (std::isfinite(values) && ...);
}

/// The zoom and the turn that take the line between two fingers from `before` to `after`.
Motion pinch(glm::dvec2 before, glm::dvec2 after) {
    const double old_length = glm::length(before);
    const double new_length = glm::length(after);
    // A line without length has neither a ratio nor a direction.
    if (old_length <= 0 || new_length <= 0)
        return {};
    // Fingers that go from 100 to 200 pixels apart give a zoom of ln 2. With y growing upward, a
    // counterclockwise twist gives a positive turn.
    return {.zoom = std::log(new_length / old_length),
            .turn = std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after))};
}

} // namespace

void Helm::steer(std::span<const app::Steered> batch, app::Viewport viewport, time::Instant now, Camera& camera,
                 Projection& projection) {
    using namespace app::steered;
    const glm::dvec2 size(viewport.drawable().width, viewport.drawable().height);

    Motion total;
    const base::Overloaded apply{[&](Pan pan) {
                                     if (are_finite(pan.right, pan.down))
                                         total = total + Motion{.right = pan.right, .down = pan.down};
                                 },
                                 [&](Zoom zoom) {
                                     // The logarithm of zero or of a negative factor would not be
                                     // finite.
                                     if (are_finite(zoom.factor) && zoom.factor > 0)
                                         total.zoom += std::log(double{zoom.factor});
                                 },
                                 [&](Fingers at) {
                                     // Finger positions are scaled by the drawable's size, so that
                                     // their motion comes out in pixels like a pan.
                                     if (are_finite(at.first_x, at.first_y, at.second_x, at.second_y))
                                         total = total + touch(size * glm::dvec2(at.first_x, at.first_y),
                                                               size * glm::dvec2(at.second_x, at.second_y), now);
                                 },
                                 [&](Lifted) { touch_.pressed = false; },
                                 [&](app::steered::Projection wanted) { projection = {wanted.number}; },
                                 [&](Reset) {
                                     // Input from before the reset is spent on the old view, and
                                     // the emptied total collects only what follows. Clearing the
                                     // velocity keeps the reset view from drifting away.
                                     camera.steer(std::exchange(total, {}), size.y);
                                     camera.reset();
                                     coast_.velocity = {};
                                 }};
    for (const app::Steered& steered : batch)
        std::visit(apply, steered);
    // Runs for an empty batch too, since that is when the camera coasts.
    move(total, size.y, now, camera);
}

// The first contact moves nothing: it stops any coasting, and gives the next call positions to
// compare with and a time to measure speed from.
Motion Helm::touch(glm::dvec2 first, glm::dvec2 second, time::Instant now) {
    const Touch old = std::exchange(touch_, {true, first, second});
    if (!old.pressed) {
        coast_.velocity = {};
        coast_.gesture = now;
        return {};
    }

    // Fingers come in no fixed order, so each is taken for the nearer of the old ones.
    const bool swapped = glm::distance(old.first, first) + glm::distance(old.second, second) >
                         glm::distance(old.first, second) + glm::distance(old.second, first);
    // The mean of both fingers' moves; it does not depend on their order.
    const glm::dvec2 slide = (first + second - old.first - old.second) / 2.0;
    // Without the swap, fingers reported in the other order would look like a half turn.
    return Motion{.right = slide.x, .down = -slide.y} +
           pinch(old.second - old.first, swapped ? first - second : second - first);
}

void Helm::move(const Motion& total, double height, time::Instant now, Camera& camera) {
    // The previous update's time is replaced in each call, also during a gesture, so coasting
    // starts with one frame's step and not with the whole gesture's.
    const double frame_seconds = step_since(std::exchange(coast_.last, now), now);
    const double gesture_seconds = step_since(coast_.gesture, now);

    if (!total.is_negligible()) {
        camera.steer(total, height);
        // Averaging with the old velocity evens out jerky input: 10 pixels in 0.02 s are 500
        // pixels per second, which from rest gives 250, and 375 if repeated. With no time elapsed
        // the division would be infinite, so the old velocity stays.
        if (gesture_seconds > 0)
            coast_.velocity = (total * (1 / gesture_seconds) + coast_.velocity) * 0.5;
        coast_.gesture = now;
    } else if (touch_.pressed) {
        // Fingers that rest before lifting leave no speed to coast with. A shorter pause keeps it,
        // so a gap between two touch events does not end a fling.
        if (gesture_seconds > resting_after)
            coast_.velocity = {};
    } else if (frame_seconds > 0 && !coast_.velocity.is_negligible()) {
        // The decay follows elapsed time and not the number of updates, so the speed fades equally
        // fast at any frame rate.
        camera.steer(coast_.velocity * frame_seconds, height);
        coast_.velocity = coast_.velocity * std::pow(speed_kept_per_millisecond, frame_seconds * 1000);
    }
}

void steer_camera(const ecs::Messages<app::Steered>& messages, const app::Viewport& viewport, Camera& camera,
                  Projection& projection, ecs::Local<Helm> helm) {
    helm->steer(messages.read(), viewport, time::Instant::clock::now(), camera, projection);
}

} // namespace norvane_engine::scene::camera
