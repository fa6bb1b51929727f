#pragma once

#include "ui/theme.h"

#include <QLabel>

namespace ui {

/// Plain text in a named colour and style that follow the theme. Unless it wraps it is one line, which ends in an
/// ellipsis where the room does; `text` stays whole.
class Label final : public QLabel {
public:
    explicit Label(const TextStyle& style = {}, Colour colour = Colour::Label);

    void setTextStyle(const TextStyle& style);
    void setColour(Colour colour);
    void setSelectable(bool selectable);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// The first line, with an ellipsis if more follow.
    QString singleLine() const;

    TextStyle style_;
    Colour colour_;
};

} // namespace ui
