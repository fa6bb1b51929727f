/*
 * Declares an element that pairs a plain widget with the stack layout that arranges its children's
 * views.
 */
#pragma once

#include "shell/Elements.h"
#include "ui/stack_layout.h"

#include <optional>

namespace shell {

/// A column or a row.
class MacosNsStackView final : public ViewedAs<QWidget> {
public:
    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;

private:
    void fixWidth(std::optional<int> width);

    // The base class is constructed before this member, so view() can be used here.
    ui::StackLayout* layout_ = new ui::StackLayout(view());
};

} // namespace shell
