#pragma once

#include <QCheckBox>

namespace ui {

/// A check box whose title gives way when room is short.
class CheckBox final : public QCheckBox {
public:
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
