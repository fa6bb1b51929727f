#pragma once

#include <cstdint>
#include <variant>

namespace norvane_engine::app {
namespace steered {

/// In pixels of the drawing surface.
struct Pan {
    float right = 0;
    float down = 0;
};

/// A factor above 1 comes closer; one that is not above 0 is ignored.
struct Zoom {
    float factor = 1;
};

/// Where two fingers are, as fractions of the view's width and height, with y growing upward.
struct Fingers {
    float first_x = 0;
    float first_y = 0;
    float second_x = 0;
    float second_y = 0;
};

/// Ends the gesture of two fingers.
struct Lifted {};

/// 0 for the globe, any other number for the flat map.
struct Projection {
    std::uint8_t number = 0;
};

/// To the equator at the current longitude, north up and at rest.
struct Reset {};

} // namespace steered

/// One steering input from the user.
using Steered =
    std::variant<steered::Pan, steered::Zoom, steered::Fingers, steered::Lifted, steered::Projection, steered::Reset>;

} // namespace norvane_engine::app
