/*
 * Turns a flag attribute into a spinner's motion, and stops that motion before the view is
 * removed.
 */
#include "shell/elements/macos_ns_progress_indicator.h"

#include "shell/attributes.h"

namespace shell {

void MacosNsProgressIndicator::setAttribute(std::string_view name, std::string_view value) {
    if (name == "animating")
        view().setSpinning(readFlag(value));
    else
        applyCommonAttribute(name, value);
}

void MacosNsProgressIndicator::remove() {
    view().setSpinning(false);
    removeView();
}

} // namespace shell
