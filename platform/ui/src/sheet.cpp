/*
 * Hangs a dialog from a window and blocks that window until the dialog ends. A sheet with a window
 * of its own relies on window modality; an inset one is a child widget, so it disables its
 * siblings and takes the focus itself. `begin` sets up the parent, the scrim and the event
 * filters, `followParent` then keeps size and place right as either side moves or resizes, and
 * `end` undoes the blocking before it calls the completion. `parent_` tells whether the sheet is
 * in use, and most handlers do nothing while it is null.
 */
#include "ui/sheet.h"

#include "ui/main_menu.h"
#include "ui/tab_order.h"
#include "ui/theme.h"
#include "ui/window.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cassert>
#include <utility>

namespace ui {
namespace {

constexpr QMargins insetClearance(12, 12, 12, 12);

class Scrim final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 80)); }
};

/// Where a sheet hangs from: below the menu bar and the toolbar of a window, at the top of anything else.
int contentTop(const QWidget& window) {
    const auto* framed = dynamic_cast<const Window*>(&window);
    return framed ? framed->contentView().y() : 0;
}

} // namespace

Sheet::Sheet(Form form) : form_(form) {
    setWindowModality(form == Form::OwnWindow ? Qt::WindowModal : Qt::NonModal);
    setAutoFillBackground(true);
}

Sheet::~Sheet() {
    // A sheet can be destroyed without having ended. The siblings it disabled and the scrim belong
    // to the parent's window and would otherwise stay as they are. The completion is not called.
    unblockWindow();
    delete scrim_;
}

void Sheet::setWantedSize(QSize size) {
    wantedSize_ = size;
    followParent();
}

void Sheet::begin(QWidget& window, Completion completion) {
    assert(!parent_);
    // The sheet becomes a child of the top-level window even when `window` is an inset sheet
    // inside it, so `parentWidget()` and `parent_` can differ.
    setParent(window.window(), form_ == Form::OwnWindow ? Qt::Dialog | Qt::FramelessWindowHint : Qt::Widget);
    // Set only after `setParent`, whose ParentChange event calls `end`. With `parent_` still null
    // that call does nothing.
    parent_ = &window;
    completion_ = std::move(completion);
    scrim_ = new Scrim(parentWidget());
    scrim_->show();
    window.installEventFilter(this);
    parentWidget()->installEventFilter(this);
    addActions(quitActions()); // the window's menu bar is blocked along with the rest of it
    // A size that was set explicitly before is kept.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    followParent();
    show();
    if (form_ == Form::Inset)
        blockWindow();
}

void Sheet::end(DialogCode response) {
    if (!parent_)
        return;
    // Cleared first, so that anything below that leads back to `end` returns at once.
    parent_ = nullptr;
    delete scrim_;
    hide();
    unblockWindow();
    // The completion is moved out before the call, so it runs once and may begin the sheet again
    // with another. By then the window is usable again and has its focus back.
    if (const Completion completion = std::exchange(completion_, {}))
        completion(response);
}

bool Sheet::event(QEvent* event) {
    if (event->type() == QEvent::Resize)
        followParent();
    else if (event->type() == QEvent::ParentChange)
        end();
    return QDialog::event(event);
}

bool Sheet::eventFilter(QObject* watched, QEvent* event) {
    // An inset sheet is not a window, so modality does not keep its window from closing. The close
    // is refused here instead.
    if (parent_ && watched == parentWidget() && form_ == Form::Inset && event->type() == QEvent::Close) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        followParent();
    else if (watched == parent_ && event->type() == QEvent::Hide && !event->spontaneous())
        end();
    return QDialog::eventFilter(watched, event);
}

bool Sheet::focusNextPrevChild(bool next) {
    orderTabStops(*this);
    return QDialog::focusNextPrevChild(next);
}

void Sheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(colour(Colour::DisabledText));
    // Half a pixel inwards puts the centre of the one-pixel line on the outermost pixels: at a
    // width of 100 it runs from 0.5 to 99.5.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void Sheet::followParent() {
    if (!parent_)
        return;
    QRect room = parentWidget()->rect();
    scrim_->setGeometry(room);
    room.setTop(contentTop(*parentWidget()));
    // The clearance is 12 on each side, but the sheet stays flush with the top of the content. In
    // a room of 600 by 350, a wanted 640 by 300 becomes 576 by 300 and lies 12 from the left. The
    // floor of 1 by 1 keeps the size valid in a tiny window.
    if (!isWindow()) {
        if (wantedSize_)
            setFixedSize(wantedSize_->boundedTo((room - insetClearance).size()).expandedTo({1, 1}));
        return move((room.width() - width()) / 2, room.top());
    }

    // A sheet of its own stays on the screen, and what no longer fits is left to the content's scroll views.
    const QRect screen = parentWidget()->screen()->availableGeometry();
    const int top = parentWidget()->mapToGlobal(room.topLeft()).y();
    if (wantedSize_)
        setFixedSize(wantedSize_->boundedTo({screen.width(), screen.bottom() + 1 - top}).expandedTo({1, 1}));
    const int left = parentWidget()->mapToGlobal(QPoint((room.width() - width()) / 2, 0)).x();
    // The upper limit is never below the lower one, as `std::clamp` demands. A sheet wider than
    // the screen therefore starts at the screen's left edge.
    move(std::clamp(left, screen.left(), std::max(screen.left(), screen.right() + 1 - width())), top);
}

void Sheet::blockWindow() {
    // Must be read before the sheet takes the focus for itself.
    formerFocus_ = parentWidget()->focusWidget();
    // The scrim was created after the sheet joined the window and so lies above it until this
    // call.
    raise();
    setFocus();
    for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A sibling that was already disabled is not recorded, so ending the sheet does not enable
        // it. An earlier inset sheet in the same window is a sibling too and is blocked in the
        // same way.
        if (sibling != this && !sibling->isWindow() && sibling->isEnabled()) {
            sibling->setEnabled(false);
            disabled_.push_back(sibling);
        }
    }
    focusNextChild();
}

// Siblings are enabled before the focus returns, since a disabled widget cannot take it. Both
// records are emptied, so a second call does nothing, and widgets deleted in the meantime are null
// and skipped.
void Sheet::unblockWindow() {
    for (QWidget* sibling : std::exchange(disabled_, {})) {
        if (sibling)
            sibling->setEnabled(true);
    }
    if (QWidget* focus = std::exchange(formerFocus_, nullptr))
        focus->setFocus();
}

Sheet* attachedSheet(const QWidget& window) {
    Sheet* newest = nullptr;
    // Children are listed in the order in which they joined, so the last match is the newest.
    // Sheets that have ended have a null parent and do not match.
    for (QObject* child : window.window()->children()) {
        auto* sheet = dynamic_cast<Sheet*>(child);
        if (sheet && sheet->sheetParent() == &window)
            newest = sheet;
    }
    return newest;
}

} // namespace ui
