#pragma once

#include "ui/view_layout.h"

namespace ui {

/// A rounded, translucent plate with a shadow, around one view. It fades in when it is made, and fades out when it is
/// taken out of its parent.
class ToastSurface final : public QWidget {
public:
    ToastSurface();

    void setContent(const Views& views);

protected:
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Effect;

    ViewLayout* layout_;
    Effect* effect_;
};

} // namespace ui
