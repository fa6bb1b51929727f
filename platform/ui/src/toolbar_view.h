#pragma once

#include "ui/view_layout.h"

namespace ui {

/// A row of items above a window's content. Spacers share the room that is left.
class ToolbarView final : public QWidget {
public:
    ToolbarView();

    /// The stretch from the first to the last of the `centered` items sits in the middle of the bar, room permitting.
    void setItems(const Views& items, const Views& centered);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Layout;

    Layout* layout_;
};

} // namespace ui
