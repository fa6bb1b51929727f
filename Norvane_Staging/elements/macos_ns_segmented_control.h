#pragma once

#include "shell/elements/macos_ns_button.h"
#include "ui/segments.h"

namespace shell {

/// Choosing a segment presses the child button at the same place.
class MacosNsSegmentedControl final : public ViewedAs<ui::Segments> {
public:
    MacosNsSegmentedControl();

    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;

private:
    Buttons buttons_;
    std::int64_t selected_ = 0; ///< the script's choice, which outlasts the user's
};

} // namespace shell
