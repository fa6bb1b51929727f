/*
 * Ties the engine's attachment to the view's size: the first usable size attaches it, later ones
 * resize it, and removal or destruction detaches it.
 */
#include "shell/elements/macos_ns_engine_view.h"

#include "ovrel/norvane/engine.h"
#include "shell/logging.h"

#include <fmt/core.h>

namespace shell {

using namespace ovrel::norvane;

MacosNsEngineView::MacosNsEngineView() {
    view().onFit.set([this](double width, double height) { attachEngine(width, height); });
}

MacosNsEngineView::~MacosNsEngineView() {
    detachEngine();
}

void MacosNsEngineView::remove() {
    // The engine was given the address of the view's layer, so it lets go before the view is
    // removed.
    detachEngine();
    removeView();
}

void MacosNsEngineView::attachEngine(double width, double height) {
    // Drops sizes that would round down to zero pixels, and repeats of the last size.
    if (width < 1 || height < 1 || size_ == QSizeF(width, height))
        return;
    size_ = {width, height};
    // Qt keeps a widget's sides far below what would overflow.
    const auto wholeWidth = static_cast<std::uint32_t>(width);
    const auto wholeHeight = static_cast<std::uint32_t>(height);
    if (attached_)
        return norvane_engine_resize(wholeWidth, wholeHeight);

    const EngineResult result = norvane_engine_attach(view().layerAddress(), wholeWidth, wholeHeight);
    attached_ = result.has_value();
    if (!attached_)
        logError(fmt::format("the engine did not attach: Attach({})", result.error().text()));
}

void MacosNsEngineView::detachEngine() {
    // Clears the flag as it tests it, so remove followed by the destructor detaches once.
    if (std::exchange(attached_, false))
        norvane_engine_detach();
}

} // namespace shell
