#pragma once

#include "ui/hook.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class QAbstractButton;

namespace ui {

/// A row of joined buttons of which at most one is selected.
class Segments final : public QWidget {
public:
    Segments();

    /// Hears the index of each of the user's choices, that of the selected segment too.
    Hook<std::size_t> onChoose;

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
