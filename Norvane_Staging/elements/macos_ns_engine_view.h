#pragma once

#include "shell/Elements.h"
#include "shell/elements/EngineSurfaceView.h"

namespace shell {

/// Runs the world engine from the moment that its view has a size until the element is removed.
class MacosNsEngineView final : public ViewedAs<EngineSurfaceView> {
public:
    MacosNsEngineView();
    ~MacosNsEngineView() override;

    void remove() override;

private:
    void attachEngine(double width, double height);
    void detachEngine();

    bool attached_ = false;
    QSizeF size_{0, 0}; ///< in pixels; a failed attach is tried again only at another size
};

} // namespace shell
