/*
 * Links a segmented view to child buttons by position: choosing segment 1 calls onPress on the
 * second button. The script's index is kept in selected_ and applied again whenever titles or
 * children change.
 */
#include "shell/elements/macos_ns_segmented_control.h"

#include "base/number_text.h"
#include "os/main_queue.h"
#include "shell/attributes.h"

namespace shell {

MacosNsSegmentedControl::MacosNsSegmentedControl() {
    view().onChoose.set([this](std::size_t index) {
        os::requireMainThread();
        // There can be more segments than buttons, and a segment without one does nothing.
        if (index < buttons_.size())
            buttons_[index]->onPress();
    });
}

void MacosNsSegmentedControl::setChildren(const Children& children) {
    buttons_ = ofKind<MacosNsButton>(children);
    view().select(selected_);
}

void MacosNsSegmentedControl::setAttribute(std::string_view name, std::string_view value) {
    if (name == "segments") {
        if (const auto titles = readTexts(value)) {
            view().setTitles(*titles);
            view().select(selected_);
        }
    } else if (name == "selected") {
        // Text that does not parse leaves the earlier selection.
        if (const auto index = base::parse_number<std::int64_t>(value)) {
            selected_ = *index;
            view().select(selected_);
        }
    } else {
        applyCommonAttribute(name, value);
    }
}

} // namespace shell
