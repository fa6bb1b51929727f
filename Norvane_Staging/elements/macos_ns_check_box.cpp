/*
 * Sets a check box from text attributes and reports the user's clicks as a change.
 */
#include "shell/elements/macos_ns_check_box.h"

#include "os/main_queue.h"
#include "shell/attributes.h"
#include "ui/plain_text.h"

namespace shell {

MacosNsCheckBox::MacosNsCheckBox() {
    // Qt emits clicked for a user's click but not for setChecked, so setting "checked" sends no
    // change back.
    connect(&view(), &QCheckBox::clicked, this, [this](bool checked) {
        os::requireMainThread();
        onChange(checked ? "1" : "0");
    });
}

void MacosNsCheckBox::setAttribute(std::string_view name, std::string_view value) {
    if (name == "title")
        view().setText(ui::plainTitle(readText(value)));
    else if (name == "checked")
        view().setChecked(readFlag(value));
    else
        applyCommonAttribute(name, value);
}

} // namespace shell
