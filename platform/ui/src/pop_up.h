#pragma once

#include <QComboBox>

namespace ui {

/// A pop-up list as wide as its longest title, unless room is short. It leaves the wheel to the panel around it.
class PopUp final : public QComboBox {
public:
    PopUp();

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace ui
