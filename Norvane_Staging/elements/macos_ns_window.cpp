#include "shell/elements/macos_ns_window.h"

#include "os/main_queue.h"
#include "shell/attributes.h"
#include "shell/elements/macos_ns_toolbar.h"
#include "shell/lifecycle.h"

namespace shell {
namespace {

constexpr QSize initialSize(440, 220);
constexpr QSize largestMinimumSize(640, 420);

} // namespace

MacosNsWindow::MacosNsWindow() {
    window_->setContentSize(initialSize);
    window_->onClose.set([this] { onClose(); });
    window_->onOverflow.set([this] {
        centered_ = false;
        applySize();
    });
}

void MacosNsWindow::setChildren(const Children& children) {
    const auto toolbar = firstOfKind<MacosNsToolbar>(children);
    window_->setToolbar(toolbar ? ui::Views{&toolbar->bar()} : ui::Views{});

    const ui::Views content = firstViewOf(children);
    if (content.empty())
        return;
    window_->setContent(content);
    window_->setMinimumContentSize(requested_.boundedTo(largestMinimumSize));
    applySize();
}

void MacosNsWindow::setAttribute(std::string_view name, std::string_view value) {
    if (name == "title")
        window_->setTitle(readText(value));
    else if (name == "busy")
        setBusy(readFlag(value));
    else if (name == "raise" && window_->isVisible())
        show();
    else if (name == "visible")
        readFlag(value) ? show() : hide();
    else if (name == "width")
        request(requested_.rwidth(), value);
    else if (name == "height")
        request(requested_.rheight(), value);
}

void MacosNsWindow::request(int& side, std::string_view value) {
    if (const auto length = readLength(value)) {
        side = *length;
        applySize();
    }
}

void MacosNsWindow::applySize() {
    // What the screen cannot hold is left to the content's scroll views.
    const QSize size = requested_.boundedTo(window_->roomForContent()).expandedTo(window_->minimumContentSize());
    if (std::exchange(centered_, true) && window_->contentSize() == size)
        return;
    window_->setContentSize(size);
    window_->center();
}

void MacosNsWindow::show() {
    if (isHeadless())
        return;
    // The content and the main menu come later in the same commit. Waiting for them spares the screen an empty window.
    showPending_ = true;
    os::postToMainQueue(*this, [this] {
        if (!std::exchange(showPending_, false))
            return;
        if (!window_->testAttribute(Qt::WA_WState_Created))
            centered_ = false; // the menu bar may have made it higher since it was centred
        window_->restore();
        applySize();
        window_->bringToFront();
    });
}

void MacosNsWindow::hide() {
    showPending_ = false;
    window_->hide();
}

void MacosNsWindow::setBusy(bool busy) {
    delete std::exchange(inflight_, nullptr);
    if (!busy)
        return;
    inflight_ = new QWidget(&window_->contentView());
    inflight_->setObjectName("peld.in-flight");
    inflight_->setAccessibleDescription(inflight_->objectName()); // the name alone does not reach assistive tools
    inflight_->setAccessibleName("in flight");
    inflight_->setAttribute(Qt::WA_TransparentForMouseEvents);
    inflight_->setGeometry(0, 0, 1, 1);
    inflight_->show();
}

} // namespace shell
