#pragma once

#include <QAction>
#include <QMenu>

namespace ui {

/// The menus that every application has. Their commands go to the active window or to the control with the focus;
/// only `about` and `quit` are left for the owner to connect.
struct StandardMenus {
    explicit StandardMenus(const QString& applicationName);

    QAction about;
    QAction quit;
    QAction closeWindow;

    QMenu application;
    QMenu file;
    QMenu edit;
    QMenu window;
};

} // namespace ui
