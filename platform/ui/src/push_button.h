#pragma once

#include "ui/glyph.h"

#include <QPushButton>

class QShortcut;

namespace ui {

/// A push button with a plain title, a glyph, and a key that presses it from anywhere in its window.
class PushButton final : public QPushButton {
public:
    enum class Key { None, Return, Escape };

    struct Look {
        std::optional<Glyph> glyph;
        bool imageOnly = false; ///< no border and no title
        bool selected = false;
        bool destructive = false;
    };

    PushButton();

    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    void setLook(const Look& look);
    void setKey(Key key);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour inkColour() const;
    void paintBackground(QPainter& painter) const;
    void paintLabel(QPainter& painter, QStyleOptionButton option) const;

    QString title_;
    Look look_;
    QShortcut* shortcut_ = nullptr; ///< a child, made when the first key is set
};

} // namespace ui
