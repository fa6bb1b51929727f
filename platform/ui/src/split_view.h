#pragma once

#include "ui/view_layout.h"

#include <optional>

namespace ui {

/// Two panes side by side with a hairline between them, which the user can drag unless a pane has a fixed width.
class SplitView final : public QWidget {
public:
    enum class Side { Leading, Trailing };

    SplitView();

    /// With any number of views but two, nothing new is placed and only those that are no longer listed leave.
    void arrangePanes(const Views& views);
    void setFixedPaneWidth(std::optional<int> width);
    void setFixedSide(Side side);

    bool hasBothPanes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Layout;
    class Grip;

    Layout* layout_;
};

} // namespace ui
