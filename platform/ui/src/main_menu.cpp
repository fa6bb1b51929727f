/*
 * Keeps one list of menus for the application, which the bar in each top-level window mirrors. A
 * change to the list or its visibility makes the existing bars rebuild themselves; a new bar reads
 * the list when constructed.
 */
#include "ui/main_menu.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace ui {
namespace {

// A pointer turns null when its menu is deleted, so readers test each one.
std::vector<QPointer<QMenu>> mainMenu;
bool mainMenuShown = true;

void refreshBars() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // `MenuBar` has no Q_OBJECT, so `findChild` cannot look for it by type.
        if (auto* bar = dynamic_cast<MenuBar*>(window->findChild<QMenuBar*>({}, Qt::FindDirectChildrenOnly))) {
            bar->refresh();
            QEvent request(QEvent::LayoutRequest); // Qt would ask only a window that is on screen to make room
            QCoreApplication::sendEvent(window, &request);
        }
    }
}

} // namespace

void setMainMenu(const std::vector<QMenu*>& menus) {
    mainMenu.assign(menus.begin(), menus.end());
    refreshBars();
}

void setMainMenuShown(bool shown) {
    mainMenuShown = shown;
    refreshBars();
}

QList<QAction*> quitActions() {
    QList<QAction*> actions;
    for (const QMenu* menu : mainMenu) {
        if (menu)
            actions += menu->actions();
    }
    actions.removeIf([](const QAction* action) { return action->menuRole() != QAction::QuitRole; });
    return actions;
}

MenuBar::MenuBar(QWidget& window) : QMenuBar(&window) {
    refresh();
}

QSize MenuBar::sizeHint() const {
    // An empty size, since a hidden bar could lose its shortcuts.
    return mainMenuShown && !actions().isEmpty() ? QMenuBar::sizeHint() : QSize(0, 0);
}

void MenuBar::refresh() {
    clear();
    for (QMenu* menu : mainMenu) {
        if (menu)
            addMenu(menu);
    }
}

} // namespace ui
