/*
 * Gathers a glyph's name, tint and size from attributes, and redraws the glyph after a change to
 * one of them.
 */
#include "shell/elements/macos_ns_glyph.h"

#include "shell/attributes.h"

namespace shell {
namespace {

// Any other value, even a misspelt one, gives the secondary label colour.
ui::Colour readTint(std::string_view value) {
    if (value == "tertiary")
        return ui::Colour::TertiaryLabel;
    if (value == "controlAccentColor")
        return ui::Colour::Accent;
    if (value == "systemYellow")
        return ui::Colour::Yellow;
    if (value == "systemRed")
        return ui::Colour::Red;
    return ui::Colour::SecondaryLabel;
}

} // namespace

// A size that cannot be read leaves size_ alone and goes on to the common attributes.
void MacosNsGlyph::setAttribute(std::string_view name, std::string_view value) {
    if (name == "name")
        name_ = value;
    else if (name == "color")
        colour_ = readTint(value);
    else if (const auto size = readLength(value); size && name == "size")
        size_ = *size;
    else
        return applyCommonAttribute(name, value);
    applyGlyph();
}

void MacosNsGlyph::applyGlyph() {
    view().setGlyph(ui::loadGlyph(name_, size_), colour_);
    view().setFixedSize(size_, size_);
}

} // namespace shell
