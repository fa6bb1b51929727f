#pragma once

#include "shell/Elements.h"

namespace shell {

/// Children on top of one another, the last uppermost.
class MacosNsOverlay final : public ViewedAs<QWidget> {
public:
    MacosNsOverlay();

    void setChildren(const Children& children) override { layout_->setViews(viewsOf(children)); }

private:
    ui::ViewLayout* layout_;
};

} // namespace shell
