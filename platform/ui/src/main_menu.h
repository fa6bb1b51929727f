#pragma once

#include <QMenuBar>

#include <vector>

// The application has one main menu, and each window shows it in a bar of its own.
namespace ui {

/// The menus stay their owners'; one that is deleted leaves the bars.
void setMainMenu(const std::vector<QMenu*>& menus);

/// A main menu that is not shown still answers its shortcuts.
void setMainMenuShown(bool shown);

/// The main menu's items that have the role `QuitRole`.
QList<QAction*> quitActions();

class MenuBar final : public QMenuBar {
public:
    explicit MenuBar(QWidget& window);

    QSize sizeHint() const override;

    /// Takes up the main menu as it is now.
    void refresh();
};

} // namespace ui
