/*
 * Declares a split element whose children and attributes also bear on the minimum size of the
 * window around it.
 */
#pragma once

#include "shell/Elements.h"
#include "ui/split_view.h"

namespace shell {

class MacosNsSplitView final : public ViewedAs<ui::SplitView> {
public:
    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;

private:
    void setWidths(const std::vector<double>& widths);
    void keepWindowWide();
};

} // namespace shell
