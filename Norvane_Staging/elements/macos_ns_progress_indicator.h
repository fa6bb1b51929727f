/*
 * Declares a spinner element with its own attribute handling and removal, leaving the rest to
 * ViewedAs.
 */
#pragma once

#include "shell/Elements.h"
#include "ui/spinner.h"

namespace shell {

class MacosNsProgressIndicator final : public ViewedAs<ui::Spinner> {
public:
    void setAttribute(std::string_view name, std::string_view value) override;
    void remove() override;
};

} // namespace shell
