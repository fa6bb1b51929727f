#pragma once

#include "ui/view_layout.h"

namespace ui {

/// Lays views on top of one another, each filling the container inside the layout's margins.
class OverlayLayout : public ViewLayout {
public:
    explicit OverlayLayout(QWidget& container) : ViewLayout(container) {}

    QSize sizeHint() const override { return largest(&QLayoutItem::sizeHint, fitting_); }
    QSize minimumSize() const override { return largest(&QLayoutItem::minimumSize, least_); }
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& bounds) override;
    void invalidate() override;

protected:
    virtual QRect frameOf(const QLayoutItem& /*item*/, const QRect& room) const { return room; }

private:
    QSize largest(QSize (QLayoutItem::*measure)() const, QSize& cache) const;

    mutable QSize fitting_;
    mutable QSize least_;
};

} // namespace ui
