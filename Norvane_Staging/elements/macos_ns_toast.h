#pragma once

#include "shell/Elements.h"
#include "ui/toast_surface.h"

namespace shell {

/// A passing message around its first child. An overlay pins it near the bottom edge.
class MacosNsToast final : public ViewedAs<ui::ToastSurface> {
public:
    void setChildren(const Children& children) override { view().setContent(firstViewOf(children)); }
};

} // namespace shell
