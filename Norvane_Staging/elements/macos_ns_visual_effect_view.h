#pragma once

#include "shell/Elements.h"
#include "ui/overlay_layout.h"

namespace shell {

/// The backdrop of a sidebar, around its first child.
class MacosNsVisualEffectView final : public ViewedAs<QWidget> {
public:
    MacosNsVisualEffectView() { view().setAutoFillBackground(true); }

    void setChildren(const Children& children) override { layout_->setViews(firstViewOf(children)); }

private:
    ui::ViewLayout* layout_ = new ui::OverlayLayout(view());
};

} // namespace shell
