#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QAbstractButton;

namespace ui {

/// A row of joined buttons of which at most one is selected.
class Segments final : public QWidget {
public:
    Segments();

    /// Hears each of the user's choices, that of the selected segment too.
    std::function<void(std::size_t index)> onChoose;

    /// Leaves nothing selected.
    void setTitles(const QStringList& titles);

    /// An index that no segment has selects none.
    void select(std::int64_t index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addSegment();

    std::vector<QAbstractButton*> segments_;
};

} // namespace ui
