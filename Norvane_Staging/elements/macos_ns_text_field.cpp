/*
 * Sets a label's text, style, colour and behaviour from attributes, turning style names into fixed
 * text styles.
 */
#include "shell/elements/macos_ns_text_field.h"

#include "shell/attributes.h"

namespace shell {
namespace {

// Fields left out keep the defaults of TextStyle, so "headline" sets a weight but no size. An
// unknown name gives the default style.
ui::TextStyle readTextStyle(std::string_view value) {
    if (value == "largeTitle")
        return {.size = 26, .weight = QFont::DemiBold};
    if (value == "title2")
        return {.size = 17, .weight = QFont::DemiBold};
    if (value == "headline")
        return {.weight = QFont::DemiBold};
    if (value == "caption")
        return {.size = 11};
    if (value == "mono")
        return {.size = 11, .typeface = ui::Typeface::Monospaced};
    return {};
}

} // namespace

// Colour has two outcomes: "tertiary" gives the tertiary label colour and any other value the
// secondary one.
void MacosNsTextField::setAttribute(std::string_view name, std::string_view value) {
    if (name == "text")
        view().setText(readText(value));
    else if (name == "font")
        view().setTextStyle(readTextStyle(value));
    else if (name == "color")
        view().setColour(value == "tertiary" ? ui::Colour::TertiaryLabel : ui::Colour::SecondaryLabel);
    else if (name == "selectable")
        view().setSelectable(readFlag(value));
    else if (name == "wraps")
        view().setWordWrap(true); // whatever the value, and for good
    else
        applyCommonAttribute(name, value);
}

} // namespace shell
