#pragma once

#include "shell/Elements.h"
#include "ui/label.h"

namespace shell {

/// A label, and what the script's text nodes become.
class MacosNsTextField final : public ViewedAs<ui::Label> {
public:
    void setAttribute(std::string_view name, std::string_view value) override;
};

} // namespace shell
