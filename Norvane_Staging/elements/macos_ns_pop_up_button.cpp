/*
 * Fills a combo box from attributes and reports the user's pick as a title; options and selection
 * may arrive in either order.
 */
#include "shell/elements/macos_ns_pop_up_button.h"

#include "os/main_queue.h"
#include "shell/attributes.h"

namespace shell {

MacosNsPopUpButton::MacosNsPopUpButton() {
    // textActivated fires for the user's picks only, so applySelection does not echo back as a
    // change.
    connect(&view(), &QComboBox::textActivated, this, [this](const QString& title) {
        os::requireMainThread();
        onChange(title.toStdString());
    });
}

void MacosNsPopUpButton::setAttribute(std::string_view name, std::string_view value) {
    if (name == "options") {
        if (const auto titles = readTexts(value)) {
            view().clear();
            view().addItems(*titles);
            applySelection();
        }
    } else if (name == "selected") {
        selected_ = readText(value);
        applySelection();
    } else {
        applyCommonAttribute(name, value);
    }
}

void MacosNsPopUpButton::applySelection() {
    // An unlisted title gives -1, which leaves nothing chosen.
    view().setCurrentIndex(view().findText(selected_));
}

} // namespace shell
