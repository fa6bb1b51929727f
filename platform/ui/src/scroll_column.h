#pragma once

#include "ui/view_layout.h"

#include <QScrollArea>

namespace ui {

/// A column that scrolls up and down, and never sideways: each view is as wide as the room and as high as it wants.
class ScrollColumn final : public QScrollArea {
public:
    ScrollColumn();

    void setViews(const Views& views);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitDocument();

    ViewLayout* column_ = nullptr;
};

} // namespace ui
