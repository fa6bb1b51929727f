#pragma once

#include "shell/Elements.h"
#include "ui/standard_menus.h"
#include "ui/window.h"

namespace shell {

/// The application itself. It installs the main menu, and merges its menu children into it.
class MacosNsApplication final : public Element {
public:
    MacosNsApplication();

    void setChildren(const Children& children) override;
    void setAttribute(std::string_view name, std::string_view value) override;
    ui::Hook<>* hook(std::string_view event) override;

    ui::Hook<> onQuit;
    ui::Hook<> onAbout;

private:
    void aboutPressed();
    void quitPressed();
    QMenu& withCloseWindow(QMenu& file);

    ui::StandardMenus standard_;
    ui::Owned<ui::Window> aboutPanel_; ///< made when it is first asked for
};

} // namespace shell
