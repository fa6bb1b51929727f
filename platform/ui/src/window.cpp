/*
 * Stacks the menu bar, the toolbar and the content, and places them by hand. `barsHeight_` links
 * the window's size to that of its content: the size setters add it, `contentSize` subtracts it,
 * and `arrange` divides the window by it. `fitBars` brings it up to date when the toolbar changes
 * or a layout request arrives. `event` passes resizes, moves and closing on to these methods and
 * to the hooks.
 */
#include "ui/window.h"

#include "ui/overlay_layout.h"
#include "ui/tab_order.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

#include <algorithm>

namespace ui {

Window::Window()
    : menuBar_(new MenuBar(*this)),
      toolbar_(new QWidget(this)),
      content_(new QWidget(this)),
      toolbarLayout_(new OverlayLayout(*toolbar_)),
      contentLayout_(new OverlayLayout(*content_)) {
    // Keeps Qt from quitting the application because this window was the last one closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    fitBars();
}

void Window::setTitle(const QString& title) {
    // Qt takes "[*]" for the place of a modification mark, unless it is doubled.
    setWindowTitle(QString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void Window::setContent(const Views& views) {
    contentLayout_->setViews(views);
}

void Window::setToolbar(const Views& views) {
    toolbarLayout_->setViews(views);
    fitBars();
}

void Window::setContentSize(QSize size) {
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    resize(size + QSize(0, barsHeight_));
    // Qt holds back the resize event of a hidden window, so the parts are placed at once.
    arrange();
}

void Window::setMinimumContentSize(QSize size) {
    minimumContentSize_ = size.expandedTo({1, 1});
    setMinimumSize(minimumContentSize_ + QSize(0, barsHeight_));
    arrange();
}

QSize Window::roomForContent() const {
    const QSize frame = frameSize() - size();
    return (screen()->availableGeometry().size() - frame - QSize(0, barsHeight_)).expandedTo({1, 1});
}

void Window::center() {
    const QRect room = screen()->availableGeometry();
    const QSize spare = (room.size() - frameSize()).expandedTo({0, 0});
    move(room.topLeft() + QPoint(spare.width() / 2, spare.height() / 2));
    // Equal geometries mean that no frame is known yet, so `noticeFrame` has to check the fit when
    // a later move reveals one.
    awaitsFrame_ = frameGeometry() == geometry();
}

void Window::restore() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
}

void Window::bringToFront() {
    restore();
    show();
    raise();
    activateWindow();
}

bool Window::event(QEvent* event) {
    if (event->type() == QEvent::Resize)
        arrange();
    else if (event->type() == QEvent::Move)
        noticeFrame();
    else if (event->type() == QEvent::LayoutRequest)
        fitBars();
    else if (event->type() == QEvent::Close)
        onClose();
    return QWidget::event(event);
}

bool Window::focusNextPrevChild(bool next) {
    // The order is rebuilt at each step, so views that have come, gone or moved since the last one
    // need no bookkeeping.
    orderTabStops(*this);
    return QWidget::focusNextPrevChild(next);
}

void Window::fitBars() {
    constexpr int tallestToolbar = 200;
    const int height = menuBar_->sizeHint().height() + std::min(toolbarLayout_->sizeHint().height(), tallestToolbar);
    // Layout requests that leave the height of the bars alone must not resize the window.
    if (height == barsHeight_)
        return;
    // Must be read before `barsHeight_` changes. When the bars of a window 500 high go from 30 to
    // 50, the content keeps its 470 and the window grows to 520. A maximised or full-screen window
    // keeps its size, and the content gives way.
    const QSize content = contentSize();
    barsHeight_ = height;
    setMinimumContentSize(minimumContentSize_);
    if (!isMaximized() && !isFullScreen())
        setContentSize(content);
}

void Window::noticeFrame() {
    // The window manager frames a window once it is on screen, and only then does the frame have a size.
    if (!awaitsFrame_ || frameGeometry() == geometry())
        return;
    awaitsFrame_ = false;
    if (!screen()->availableGeometry().contains(frameGeometry()))
        onOverflow();
}

void Window::arrange() {
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    toolbar_->setGeometry(0, menuHeight, width(), barsHeight_ - menuHeight);
    content_->setGeometry(QRect({0, barsHeight_}, contentSize()));
}

std::vector<Window*> openWindows() {
    std::vector<Window*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Qt counts a minimised window as visible, so it stays in the list.
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible())
            windows.push_back(window);
    }
    // Windows with the same title come in no particular order.
    std::ranges::sort(windows, std::less(), &QWidget::windowTitle);
    return windows;
}

} // namespace ui
