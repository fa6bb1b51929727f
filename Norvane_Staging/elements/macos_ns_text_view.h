#pragma once

#include "shell/Elements.h"
#include "ui/rich_text_view.h"

namespace shell {

/// Shows a rich-text resource of the bundle.
class MacosNsTextView final : public ViewedAs<ui::RichTextView> {
public:
    void setAttribute(std::string_view name, std::string_view value) override;

private:
    void loadText(std::string_view resource);
};

} // namespace shell
