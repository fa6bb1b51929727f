/*
 * Builds the list of rectangles for the overlay pipeline: the date at the top left and the scale
 * bar at the bottom right. Text becomes one small square per glyph pixel. The layout is worked out
 * in glyph pixels, and `Canvas` scales each rectangle to real ones as it is pushed. `draw_frame`
 * compares the list with that of the last picture, so equal input has to give equal marks.
 */
#include "norvane_engine/render/overlay.h"

#include "base/number_text.h"
#include "norvane_engine/render/font.h"
#include "norvane_engine/scene/sun.h"
#include "norvane_engine/world/saturate.h"

#include <fmt/core.h>
#include <glm/vec2.hpp>

namespace norvane_engine::render::overlay {
namespace {

constexpr glm::vec4 ink{1, 1, 1, 1};
constexpr glm::vec4 backing{0, 0, 0, 0.5};

constexpr float glyph_pixels_per_height = 300;

// In glyph pixels.
constexpr float margin = 8;
constexpr float padding = 3;
constexpr float advance = font::glyph_width + 1;
constexpr float longest_bar = 60;
constexpr float tick_height = 3;
constexpr float time_box_height = font::glyph_height + 2 * padding;
constexpr float scale_box_height = time_box_height + 1 + tick_height;

/// Places marks in glyph pixels, which grow with the drawing surface in whole pixels.
class Canvas {
public:
    Canvas(std::vector<Mark>& marks, app::Viewport viewport)
        : marks_(marks),
          size_(viewport.width, viewport.height),
          pixel_(std::max(std::round(size_.y / glyph_pixels_per_height), 1.0F)) {}

    float pixel() const { return pixel_; }
    glm::vec2 size() const { return size_ / pixel_; }

    void push(glm::vec2 origin, glm::vec2 size, glm::vec4 color) {
        marks_.push_back({glm::vec4(origin, size) * pixel_, color});
    }

    void push_text(std::string_view text, glm::vec2 origin) {
        for (const char character : text) {
            for (int row = 0; row < font::glyph_height; ++row)
                for (int column = 0; column < font::glyph_width; ++column)
                    if (font::is_set(character, column, row))
                        push(origin + glm::vec2(column, row), {1, 1}, ink);
            origin.x += advance;
        }
    }

private:
    std::vector<Mark>& marks_;
    glm::vec2 size_;
    // Whole and at least 1, so that glyph pixels stay even and `size` does not divide by zero. A
    // height of 1080 gives 3.6, rounded to 4; a height of 100 gives 0, raised to 1.
    float pixel_;
};

void push_time(Canvas& canvas, double seconds) {
    const std::string label = time_label(seconds);
    const glm::vec2 corner(margin);
    // Pushed before the text, which has to lie over it. A date of 20 characters gives a width of 2
    // * 3 + 6 * 20 = 126.
    canvas.push(corner, {2 * padding + advance * label.size(), time_box_height}, backing);
    canvas.push_text(label, corner + padding);
}

void push_scale(Canvas& canvas, double metres_per_pixel) {
    const double metres_per_glyph_pixel = metres_per_pixel * canvas.pixel();
    // At 10,000 metres per pixel and a `pixel` of 4, the bar may span 60 * 40,000 = 2,400,000
    // metres. That rounds down to 2,000,000, a bar of 50 glyph pixels.
    const auto [metres, label] = round_scale(metres_per_glyph_pixel * longest_bar);
    const auto bar = static_cast<float>(metres / metres_per_glyph_pixel);

    const glm::vec2 box(2 * padding + std::max(bar, advance * label.size()), scale_box_height);
    const glm::vec2 corner = canvas.size() - margin - box;
    const glm::vec2 ticks = corner + glm::vec2(padding, box.y - padding - tick_height);
    canvas.push(corner, box, backing);
    canvas.push_text(label, corner + padding);
    canvas.push(ticks + glm::vec2(0, tick_height - 1), {bar, 1}, ink);
    canvas.push(ticks, {1, tick_height}, ink);
    // The tick is one wide, so it starts one before the end of the bar to finish flush with it.
    canvas.push(ticks + glm::vec2(bar - 1, 0), {1, tick_height}, ink);
}

/// Along the equator. The window is fitted into the surface in its true proportions.
double map_metres_per_pixel(scene::MapWindow window, app::Viewport viewport) {
    const double across = window.u_max - window.u_min;
    const double down = window.v_max - window.v_min;
    // The whole map is twice as wide as it is high, hence the 2. At 1920 by 1080 the width is the
    // limit, and a pixel covers 40,075,017 / 1920, about 20,872 metres. At 1920 by 800 the map is
    // only 1600 pixels wide, and a pixel covers about 25,047.
    return across * equator_length / std::min<double>(viewport.width, viewport.height * 2 * across / down);
}

} // namespace

std::string time_label(double seconds) {
    // Rounds down before 1970 too: half a second before it is still 1969, where cutting off the
    // fraction would give 1970.
    const double whole_seconds = std::floor(seconds);
    const auto [year, month, day] = scene::sun::civil_date(scene::sun::whole_days(whole_seconds));
    const int minutes = world::saturate<int>(scene::sun::seconds_of_day(whole_seconds)) / 60;
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02} UTC", year, month, day, minutes / 60, minutes % 60);
}

Scale round_scale(double most_metres) {
    const double power = std::pow(10, std::floor(std::log10(most_metres)));
    // The largest factor is tried first: 730 has the power 100, and 500 fits. `most_metres` has to
    // be above zero for the logarithm.
    const double metres = 5 * power <= most_metres ? 5 * power : 2 * power <= most_metres ? 2 * power : power;
    if (metres >= metres_per_km)
        return {metres, base::decimal_text(std::round(metres / metres_per_km)) + " km"};
    // Below a metre, rounding would turn 0.2 into 0.
    return {metres, base::decimal_text(metres >= 1 ? std::round(metres) : metres) + " m"};
}

void mark_overlay(Overlay& overlay, const world::tuning::Tuning& tuning, const app::Viewport& viewport,
                  const scene::time::WorldTime& time, const scene::camera::Camera& camera,
                  const scene::Projection& projection, const scene::MapWindow& window) {
    overlay.marks.clear();
    const app::Viewport size = viewport.drawable();
    Canvas canvas(overlay.marks, size);
    if (tuning.is_on("show/world time"))
        push_time(canvas, time.shown_seconds());
    if (tuning.is_on("show/scale"))
        push_scale(canvas,
                   projection.is_flat() ? map_metres_per_pixel(window, size) : camera.metres_per_pixel(size.height));
}

} // namespace norvane_engine::render::overlay
