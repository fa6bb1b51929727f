#pragma once

#include "shell/Elements.h"
#include "ui/overlay_layout.h"
#include "ui/sheet.h"

#include <optional>

namespace shell {

/// Takes no room, and tells when it has come on screen inside a window.
class WindowAnchorView final : public QWidget {
public:
    WindowAnchorView() { setFixedSize(0, 0); }

    ui::Hook<> onWindow;

protected:
    void showEvent(QShowEvent*) override { onWindow(); }
};

/// A sheet around its first child, on the window that holds the element's view.
class MacosNsSheet final : public ViewedAs<WindowAnchorView> {
public:
    MacosNsSheet();

    ui::Sheet& sheet() const { return *sheet_; }

    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;
    void remove() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void presentSoon();
    void resize();

    ui::Owned<ui::Sheet> sheet_ = ui::makeOwned<ui::Sheet>();
    ui::OverlayLayout* container_ = new ui::OverlayLayout(*sheet_);
    int width_ = 460;
    std::optional<int> height_; ///< none while it follows the content
    bool removed_ = false;
};

} // namespace shell
