/*
 * Stacks children over the full area, except toasts, which sit centred near the bottom.
 */
#include "shell/elements/macos_ns_overlay.h"

#include "ui/overlay_layout.h"
#include "ui/toast_surface.h"

#include <algorithm>

namespace shell {
namespace {

constexpr int toastClearance = 20; ///< from the bottom edge, and at least from the sides

class ToastPinningLayout final : public ui::OverlayLayout {
public:
    using OverlayLayout::OverlayLayout;

protected:
    QRect frameOf(const QLayoutItem& item, const QRect& room) const override {
        if (!dynamic_cast<const ui::ToastSurface*>(item.widget()))
            return room;
        // In a room 300 wide, a toast that wants 400 gets 260 and starts at 20. The inner maximum
        // keeps the width from going negative in a room under 40.
        const int width = std::min(item.sizeHint().width(), std::max(0, room.width() - 2 * toastClearance));
        const int height = ui::fittingHeight(item, width);
        return {(room.width() - width) / 2, room.height() - toastClearance - height, width, height};
    }
};

} // namespace

MacosNsOverlay::MacosNsOverlay() : layout_(new ToastPinningLayout(view())) {}

} // namespace shell
