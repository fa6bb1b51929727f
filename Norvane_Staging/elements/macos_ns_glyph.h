#pragma once

#include "shell/Elements.h"
#include "ui/glyph_view.h"

namespace shell {

/// A tinted glyph in a square. It takes no room until it has a name, a colour or a size.
class MacosNsGlyph final : public ViewedAs<ui::GlyphView> {
public:
    void setAttribute(std::string_view name, std::string_view value) override;

private:
    void applyGlyph();

    int size_ = 16; ///< points
    std::string name_;
    ui::Colour colour_ = ui::Colour::SecondaryLabel;
};

} // namespace shell
