/*
 * Hands its children's views to a scrolling column whenever the children are set.
 */
#pragma once

#include "shell/Elements.h"
#include "ui/scroll_column.h"

namespace shell {

class MacosNsScrollView final : public ViewedAs<ui::ScrollColumn> {
public:
    void setChildren(const Children& children) override { view().setViews(viewsOf(children)); }
};

} // namespace shell
