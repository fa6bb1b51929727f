/*
 * Loads a named rtf resource of the main bundle into a rich-text view.
 */
#include "shell/elements/macos_ns_text_view.h"

#include "base/files.h"
#include "os/bundle.h"
#include "shell/logging.h"

#include <fmt/core.h>

namespace shell {

void MacosNsTextView::setAttribute(std::string_view name, std::string_view value) {
    if (name == "resource")
        loadText(value);
    else
        applyCommonAttribute(name, value);
}

void MacosNsTextView::loadText(std::string_view resource) {
    const auto file = os::Bundle::main().resource(resource, "rtf");
    // A missing file and a failed read both become empty text, so the result of readRichText alone
    // decides between showing and logging. On failure the view is not touched.
    auto text = ui::readRichText(file ? base::read_file(*file).value_or("") : "");
    if (text)
        view().setRichText(std::move(*text));
    else
        logError(fmt::format("load the {} text", resource));
}

} // namespace shell
