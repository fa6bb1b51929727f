#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace ui {

/// A small wheel that turns while work goes on. At rest it draws nothing, but keeps its room.
class Spinner final : public QWidget {
public:
    Spinner();

    void setSpinning(bool spinning);

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool spinning_ = false;
    int leadingSpoke_ = 0;
    QBasicTimer nextFrame_;
};

} // namespace ui
