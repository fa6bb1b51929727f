/*
 * Arranges children as panes, fixes the width of one side, and sets the window's minimum content
 * width to 640 when both panes are there. Changes of panes, side or width each end in
 * keepWindowWide.
 */
#include "shell/elements/macos_ns_split_view.h"

#include "os/main_queue.h"
#include "shell/attributes.h"
#include "ui/window.h"

namespace shell {
namespace {

constexpr int leastWindowWidth = 640;

} // namespace

void MacosNsSplitView::setChildren(const Children& children) {
    view().arrangePanes(viewsOf(children));
    keepWindowWide();
}

void MacosNsSplitView::setAttribute(std::string_view name, std::string_view value) {
    if (name == "widths") {
        if (const auto widths = readNumbers(value))
            setWidths(*widths);
    } else if (name == "fixed") {
        // Any value but "trailing" means the leading side.
        view().setFixedSide(value == "trailing" ? ui::SplitView::Side::Trailing : ui::SplitView::Side::Leading);
        keepWindowWide();
    } else {
        applyCommonAttribute(name, value);
    }
}

void MacosNsSplitView::setWidths(const std::vector<double>& widths) {
    // Only the first number counts: of 220 and 500, 220 is used. An empty list passes on no width.
    view().setFixedPaneWidth(widths.empty() ? std::nullopt : std::optional(toLength(widths.front())));
    keepWindowWide();
}

void MacosNsSplitView::keepWindowWide() {
    // A tree is built from the leaves up, so the view has no window before the commit is over.
    os::postToMainQueue(*this, [this] {
        // The cast gives null when the top-level widget is of another type, and nothing is changed
        // then.
        auto* window = dynamic_cast<ui::Window*>(view().window());
        if (window && view().hasBothPanes())
            window->setMinimumContentSize({leastWindowWidth, window->minimumContentSize().height()});
    });
}

} // namespace shell
