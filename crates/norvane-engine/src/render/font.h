#pragma once

// The few characters that a date and a distance need.
namespace norvane_engine::render::font {

inline constexpr int glyph_width = 5;
inline constexpr int glyph_height = 7;

/// Whether a glyph has a pixel there, counted from the top left. A character without a glyph has none.
bool is_set(char character, int column, int row);

} // namespace norvane_engine::render::font
