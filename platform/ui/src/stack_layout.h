#pragma once

#include "ui/view_layout.h"

#include <optional>

namespace ui {

/// Empty space that takes what its stack has to spare. There is no gap on either side of it.
class SpacerView final : public QWidget {
public:
    QSize sizeHint() const override { return {0, 0}; }
};

bool isSpacer(const QLayoutItem& item);

/// Where the room goes that a stack has to spare along its axis.
enum class Distribution {
    Pack,   ///< after the last view
    Fill,   ///< to the first flexible view, or else to the last view
    Center, ///< before the first view and after the last, in equal parts
};

struct StackRules {
    Qt::Orientation orientation = Qt::Vertical;
    Distribution distribution = Distribution::Pack;
    bool centered = false; ///< across the axis
    int distance = 8;      ///< points between neighbours
    int inset = 0;         ///< points around them all

    bool operator==(const StackRules&) const = default;
};

/// A column or a row of views at their fitting sizes. Scroll areas, spacers and stacks that fill or centre are
/// flexible: they span a column, and are the first to grow or shrink along the axis.
class StackLayout final : public ViewLayout {
public:
    explicit StackLayout(QWidget& container) : ViewLayout(container) {}

    const StackRules& rules() const { return rules_; }
    void setRules(const StackRules& rules);

    QSize sizeHint() const override { return measures().fitting; }
    QSize minimumSize() const override { return measures().least; }
    bool hasHeightForWidth() const override { return measures().wraps; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& bounds) override;
    void invalidate() override;

private:
    struct Measures {
        QSize fitting;
        QSize least;
        bool wraps = false;
    };

    /// One view's share of the axis.
    struct Span {
        int start = 0;
        int length = 0;
    };

    const Measures& measures() const;
    int gapBefore(int index) const;
    int flexibleIndex() const;
    int widthInColumn(const QLayoutItem& item, int room) const;
    std::vector<Span> divide(std::vector<int> lengths, int room) const;
    std::vector<QRect> column(QSize room) const;
    std::vector<QRect> row(QSize room) const;

    StackRules rules_;
    // Without these, nested stacks would take time exponential in their depth.
    mutable std::optional<Measures> measures_;
    mutable QSize lastHeightForWidth_;
};

} // namespace ui
