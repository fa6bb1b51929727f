/*
 * Holds a small bitmap font as bit patterns and answers for one pixel at a time. The overlay asks
 * about each cell of a character and places a square where the answer is yes. A character missing
 * from the table, such as the space in a date, therefore leaves a gap of full width.
 */
#include "norvane_engine/render/font.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace norvane_engine::render::font {
namespace {

struct Glyph {
    char character;
    // One number per row, top first. The lowest five bits are the pixels, the leftmost in the
    // highest of them.
    std::uint8_t rows[glyph_height];
};

constexpr Glyph glyphs[] = {
    {'-', {0b00000, 0b00000, 0b00000, 0b11111, 0b00000, 0b00000, 0b00000}},
    {'.', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00100}},
    {'0', {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110}},
    {'1', {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'2', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}},
    {'3', {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}},
    {'4', {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}},
    {'5', {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}},
    {'6', {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}},
    {'7', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}},
    {'8', {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}},
    {'9', {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}},
    {':', {0b00000, 0b01100, 0b01100, 0b00000, 0b01100, 0b01100, 0b00000}},
    {'C', {0b01110, 0b10001, 0b10000, 0b10000, 0b10000, 0b10001, 0b01110}},
    {'T', {0b11111, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'U', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'k', {0b10000, 0b10000, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010}},
    {'m', {0b00000, 0b00000, 0b11010, 0b10101, 0b10101, 0b10101, 0b10101}},
};

} // namespace

// The caller keeps `column` within 0 to 4 and `row` within 0 to 6. For '1' in row 1, 0b01100,
// column 1 shifts by 3 and leaves 1, while column 0 shifts by 4 and leaves 0.
bool is_set(char character, int column, int row) {
    const auto glyph = std::ranges::find(glyphs, character, &Glyph::character);
    return glyph != std::end(glyphs) && (glyph->rows[row] >> (glyph_width - 1 - column) & 1);
}

} // namespace norvane_engine::render::font
