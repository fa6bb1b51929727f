#pragma once

#include "shell/Elements.h"
#include "ui/window.h"

namespace shell {

/// A top-level window with a toolbar and one child as its content. It is hidden until "visible" says otherwise.
class MacosNsWindow final : public Element {
public:
    MacosNsWindow();

    ui::Window& window() const { return *window_; }

    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;
    void remove() override { hide(); }
    ui::Hook<>* hook(std::string_view event) override { return event == "close" ? &onClose : nullptr; }

    ui::Hook<> onClose;

private:
    void request(int& side, std::string_view value);
    void applySize();
    void show();
    void hide();
    void setBusy(bool busy);

    ui::Owned<ui::Window> window_ = ui::makeOwned<ui::Window>();
    QSize requested_{1040, 720};
    bool centered_ = false;
    bool showPending_ = false;
    QWidget* inflight_ = nullptr; ///< a child of the content view
};

} // namespace shell
