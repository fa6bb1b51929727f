#pragma once

#include <QAbstractButton>

namespace ui {

/// The button's text, made narrower by `shortfall` points with an ellipsis. Styles would only cut it off.
inline QString shortenedTitle(const QAbstractButton& button, int shortfall) {
    if (shortfall <= 0)
        return button.text();
    const QFontMetrics metrics = button.fontMetrics();
    const int room = metrics.size(Qt::TextShowMnemonic, button.text()).width() - shortfall;
    return metrics.elidedText(button.text(), Qt::ElideRight, room, Qt::TextShowMnemonic);
}

} // namespace ui
