/*
 * Turns text attributes into the state and look of a push button, and passes its clicks to
 * onPress. Look attributes are gathered in look_ and glyph_, then applied together.
 */
#include "shell/elements/macos_ns_button.h"

#include "os/main_queue.h"
#include "shell/attributes.h"

namespace shell {
namespace {

constexpr double glyphSizeAlone = 20;
constexpr double glyphSizeBesideTitle = 16;

} // namespace

MacosNsButton::MacosNsButton() {
    connect(&view(), &QPushButton::clicked, this, [this] {
        os::requireMainThread();
        onPress();
    });
}

void MacosNsButton::setAttribute(std::string_view name, std::string_view value) {
    using Key = ui::PushButton::Key;
    // These two return early, so they neither restyle the button nor call onChange.
    if (name == "identifier" || name == "hidden")
        return applyCommonAttribute(name, value);

    if (name == "title")
        view().setTitle(readText(value));
    else if (name == "enabled")
        view().setEnabled(readEnabled(value));
    else if (name == "primary")
        view().setKey(readFlag(value) ? Key::Return : Key::None);
    else if (name == "cancel")
        view().setKey(readFlag(value) ? Key::Escape : Key::None);
    else if (name == "glyph")
        glyph_ = value;
    else if (name == "imageOnly")
        look_.imageOnly = readFlag(value);
    else if (name == "selected")
        look_.selected = readFlag(value);
    else if (name == "destructive")
        look_.destructive = readFlag(value);
    applyStyle();
    onChange();
}

// The glyph's name is kept because its size depends on imageOnly, which may arrive after it. A
// glyph set first is loaded at 16, then again at 20 once imageOnly is true.
void MacosNsButton::applyStyle() {
    const double size = look_.imageOnly ? glyphSizeAlone : glyphSizeBesideTitle;
    look_.glyph = glyph_.empty() ? std::nullopt : ui::loadGlyph(glyph_, size);
    view().setLook(look_);
}

} // namespace shell
