#pragma once

#include <QLayout>
#include <QWidget>

#include <memory>
#include <vector>

namespace ui {

using Views = std::vector<QWidget*>;

/// The base of layouts that are given their whole list of views at once. A hidden view keeps its room, and one that is
/// placed elsewhere or deleted drops out by itself.
class ViewLayout : public QLayout {
public:
    /// Views that stay in the list keep their focus and any drag in progress. A view listed twice counts once, and one
    /// that would end up inside itself is left out.
    void setViews(const Views& views);

    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    void addItem(QLayoutItem* item) override;

protected:
    using Items = std::vector<std::unique_ptr<QLayoutItem>>;

    explicit ViewLayout(QWidget& container);

    const Items& items() const { return items_; }

private:
    Items items_;
};

/// The height that an item wants when it is given `width`.
int fittingHeight(const QLayoutItem& item, int width);

} // namespace ui
