#include "ui/sheet.h"

#include "ui/main_menu.h"
#include "ui/tab_order.h"
#include "ui/theme.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cassert>
#include <utility>

namespace ui {
namespace {

class Scrim final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(0, 0, 0, 80)); }
};

} // namespace

Sheet::Sheet() {
    setWindowModality(Qt::WindowModal);
}

Sheet::~Sheet() {
    delete scrim_;
}

void Sheet::begin(QWidget& window, Completion completion) {
    assert(!parent_ && window.isWindow());
    setParent(&window, Qt::Dialog | Qt::FramelessWindowHint);
    parent_ = &window;
    completion_ = std::move(completion);
    scrim_ = new Scrim(&window);
    scrim_->show();
    window.installEventFilter(this);
    addActions(quitActions()); // the window's menu bar is blocked along with the rest of it
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    followParent();
    show();
}

void Sheet::end(DialogCode response) {
    if (!parent_)
        return;
    std::exchange(parent_, nullptr)->removeEventFilter(this);
    delete scrim_;
    hide();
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
    if (watched == parent_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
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
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void Sheet::followParent() {
    if (!parent_)
        return;
    scrim_->setGeometry(parent_->rect());
    const QSize spare = parent_->size() - size();
    move(parent_->mapToGlobal(QPoint(spare.width() / 2, std::max(0, spare.height() / 2))));
}

Sheet* attachedSheet(const QWidget& window) {
    Sheet* newest = nullptr;
    for (QObject* child : window.children()) {
        auto* sheet = dynamic_cast<Sheet*>(child);
        if (sheet && sheet->sheetParent() == &window)
            newest = sheet;
    }
    return newest;
}

} // namespace ui
