/*
 * Shows a sheet on the window that holds an invisible anchor view. New children and the anchor's
 * appearance both ask for presentation, which is posted to the main queue. The size comes from the
 * attributes, or from the content while no height is set.
 */
#include "shell/elements/macos_ns_sheet.h"

#include "os/main_queue.h"
#include "shell/attributes.h"

#include <QEvent>

namespace shell {
namespace {

constexpr int contentInset = 20;

} // namespace

MacosNsSheet::MacosNsSheet() {
    container_->setContentsMargins(contentInset, contentInset, contentInset, contentInset);
    sheet_->installEventFilter(this);
    view().onWindow.set([this] { presentSoon(); });
}

void MacosNsSheet::setChildren(const Children& children) {
    container_->setViews(firstViewOf(children));
    presentSoon();
}

void MacosNsSheet::setAttribute(std::string_view name, std::string_view value) {
    // There is nothing to see of the anchor, so "hidden" has nothing to hide.
    if (name == "title") {
        sheet_->setWindowTitle(readText(value));
    } else if (const auto length = readLength(value); length && name == "width") {
        width_ = *length;
        resize();
    } else if (length && name == "height") {
        height_ = length;
        resize();
    }
}

void MacosNsSheet::remove() {
    // Set first, so that a presentation still waiting in the queue does nothing.
    removed_ = true;
    sheet_->end();
    container_->setViews({});
    removeView();
}

bool MacosNsSheet::eventFilter(QObject*, QEvent* event) {
    // A layout request can mean that the content needs another height. Returning false below lets
    // the sheet handle the event as well.
    if (event->type() == QEvent::LayoutRequest)
        resize();
    return false;
}

void MacosNsSheet::presentSoon() {
    os::postToMainQueue(*this, [this] {
        // Several requests may be queued; a sheet that already has a parent is not begun again.
        if (removed_ || sheet_->sheetParent() || container_->count() == 0 || !view().isVisible())
            return;
        resize();
        sheet_->begin(*view().window());
    });
}

void MacosNsSheet::resize() {
    sheet_->setWantedSize({width_, height_ ? *height_ : toLength(container_->heightForWidth(width_))});
}

} // namespace shell
