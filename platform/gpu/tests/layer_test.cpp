/*
 * Checks how a layer passes frames from the side that draws to the side that shows them: lookup by
 * address, order across threads, the limit on images in use, and pacing. The helper `draw` fills a
 * drawable with a single number and presents it, so any pixel tells which frame it belongs to, and
 * a mixture of numbers would betray a torn one.
 */
#include "gpu/layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace gpu {
namespace {

bool draw(Layer& layer, std::uint32_t pixel) {
    auto drawable = layer.next_drawable();
    if (!drawable)
        return false;
    drawable->pixels.assign(4096, pixel);
    layer.present(std::move(drawable));
    return true;
}

TEST(Layer, IsFoundByItsAddressOnlyWhileItLives) {
    auto layer = Layer::create();
    const auto address = layer->address();
    EXPECT_EQ(Layer::retain(address), layer);
    EXPECT_EQ(Layer::retain(address + 1), nullptr);

    // The frame is held apart from the layer, and its pixels must stay readable after the layer is
    // gone.
    ASSERT_TRUE(draw(*layer, 7));
    const auto frame = layer->newest_frame();
    layer.reset();
    EXPECT_EQ(Layer::retain(address), nullptr);
    EXPECT_EQ(frame->pixels.front(), 7u);
}

TEST(Layer, HandsWholeFramesToAnotherThreadInOrder) {
    constexpr std::uint32_t frame_count = 100;
    const auto layer = Layer::create();
    std::atomic<std::uint32_t> notices = 0;
    layer->on_new_frame([&] { ++notices; });
    layer->set_refresh_rate(1000);

    std::jthread drawing([&] {
        // A refused drawable adds 0, so the same number is tried again and none is left out.
        for (std::uint32_t number = 1; number <= frame_count;)
            number += draw(*layer, number);
    });
    for (std::uint32_t seen = 0; seen < frame_count; std::this_thread::yield()) {
        if (const auto frame = layer->newest_frame()) {
            // The reader may skip frames or see one twice, but must not go back to an older one.
            ASSERT_GE(frame->pixels.front(), seen);
            seen = frame->pixels.front();
            ASSERT_EQ(std::ranges::count(frame->pixels, seen), 4096);
        }
    }
    drawing.join();
    EXPECT_EQ(notices, frame_count);
}

TEST(Layer, GivesNoDrawableWhileHiddenOrWhileEveryImageIsHeld) {
    const auto layer = Layer::create();
    layer->set_visibility(Visibility::Hidden);
    EXPECT_FALSE(draw(*layer, 0));
    layer->set_visibility(Visibility::Visible);

    std::vector<std::shared_ptr<const Image>> held;
    // Each frame held keeps its image in use, so the loop ends when the layer has no image left to
    // give.
    while (draw(*layer, 1))
        held.push_back(layer->newest_frame());
    ASSERT_EQ(held.size(), 3u);
    held.erase(held.begin());
    EXPECT_TRUE(draw(*layer, 2));
}

TEST(Layer, KeepsToTheRefreshRate) {
    const auto layer = Layer::create();
    // The rates 0 and 1e9 must not make the layer faster than the 20 Hz set before them.
    for (const double hertz : {20.0, 0.0, 1e9})
        layer->set_refresh_rate(hertz);

    const auto start = std::chrono::steady_clock::now();
    for (int count = 0; count < 5; ++count)
        layer->next_drawable();
    // Five drawables at 20 Hz have four gaps of 50 ms between them, 200 ms in all, so 150 ms
    // leaves some slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
}

} // namespace
} // namespace gpu
