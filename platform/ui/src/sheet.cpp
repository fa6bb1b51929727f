#include "ui/sheet.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cassert>
#include <utility>

namespace ui {

Sheet::Sheet() {
    setWindowModality(Qt::WindowModal);
}

void Sheet::begin(QWidget& window, Completion completion) {
    assert(!parent_ && window.isWindow());
    setParent(&window, Qt::Dialog | Qt::FramelessWindowHint);
    parent_ = &window;
    completion_ = std::move(completion);
    window.installEventFilter(this);
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    followParent();
    show();
}

void Sheet::end(DialogCode response) {
    if (!parent_)
        return;
    std::exchange(parent_, nullptr)->removeEventFilter(this);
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
    return QDialog::eventFilter(watched, event);
}

void Sheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void Sheet::followParent() {
    if (!parent_)
        return;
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
