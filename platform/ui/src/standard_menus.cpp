/*
 * Builds the application, File, Edit and Window menus and keeps their state current. Commands look
 * up their target when they are triggered: window commands act on the active window, editing
 * commands on the widget with the focus. Edit items are enabled by the same lookup that runs them,
 * and the list of open windows is rebuilt each time the Window menu is about to show.
 */
#include "ui/standard_menus.h"

#include "ui/plain_text.h"
#include "ui/window.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

namespace ui {
namespace {

template <typename Command>
QAction* addItem(QMenu& menu, const QString& title, const QKeySequence& shortcut, Command command) {
    // The menu owns the action and is also the context of the connection, so the command cannot
    // run after the menu is gone.
    return menu.addAction(plainTitle(title), shortcut, &menu, command);
}

template <typename Command>
auto onActiveWindow(Command command) {
    return [command] {
        // When no window is active, or the active one is not a `Window`, such as a dialog, the
        // command does nothing. `std::invoke` lets it be either a member function or a lambda.
        if (auto* window = dynamic_cast<Window*>(QApplication::activeWindow()))
            std::invoke(command, window);
    };
}

/// Qt's text fields and lists offer the editing commands as slots of the same names. A label lacks its one.
std::function<void()> editingCommand(const QByteArray& slot) {
    QWidget* focus = QApplication::focusWidget();
    if (auto* label = qobject_cast<QLabel*>(focus); label && slot == "copy" && label->hasSelectedText())
        return [label] { QApplication::clipboard()->setText(label->selectedText()); };
    // Asks by name at run time, so any focused widget with such a slot without arguments takes
    // part. The result holds a bare pointer to the widget and must be called at once, not stored.
    if (focus && focus->metaObject()->indexOfSlot((slot + "()").constData()) >= 0)
        return [focus, slot] { QMetaObject::invokeMethod(focus, slot.constData()); };
    return nullptr;
}

void addEditingItem(QMenu& menu, const QString& title, const QKeySequence& shortcut, const QByteArray& slot) {
    QAction* item = addItem(menu, title, shortcut, [slot] {
        // Looked up again rather than remembered from validation, since the focus may have changed
        // since then.
        if (const auto command = editingCommand(slot))
            command();
    });
    const auto validate = [item, slot] { item->setEnabled(editingCommand(slot) != nullptr); };
    QObject::connect(&menu, &QMenu::aboutToShow, item, validate);
    // A disabled action does not answer its shortcut, so its state must follow the focus even
    // while the menu stays closed.
    QObject::connect(qApp, &QApplication::focusChanged, item, validate);
    // Sets the state for the time before the first signal.
    validate();
}

void fillEditMenu(QMenu& menu) {
    addEditingItem(menu, "Undo", Qt::CTRL | Qt::Key_Z, "undo");
    addEditingItem(menu, "Redo", Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "redo");
    menu.addSeparator();
    addEditingItem(menu, "Cut", Qt::CTRL | Qt::Key_X, "cut");
    addEditingItem(menu, "Copy", Qt::CTRL | Qt::Key_C, "copy");
    addEditingItem(menu, "Paste", Qt::CTRL | Qt::Key_V, "paste");
    addEditingItem(menu, "Select All", Qt::CTRL | Qt::Key_A, "selectAll");
}

void listWindows(QMenu& menu, qsizetype fixedItems) {
    // Removes the window items of the last showing and leaves the first `fixedItems` in place.
    // Deleting an action also takes it out of its menu.
    qDeleteAll(menu.actions().mid(fixedItems));
    for (Window* window : openWindows()) {
        QAction* item = menu.addAction(plainTitle(window->windowTitle()), window, &Window::bringToFront);
        // Only the active window gets a check mark. As the items are made anew for each showing,
        // the mark needs no updating in between.
        item->setCheckable(window->isActiveWindow());
        item->setChecked(window->isActiveWindow());
    }
}

void fillWindowMenu(QMenu& menu) {
    addItem(menu, "Minimize", Qt::CTRL | Qt::Key_M, onActiveWindow(&QWidget::showMinimized));
    addItem(menu, "Zoom", {}, onActiveWindow([](Window* window) {
                // Flips the maximised bit alone and leaves the other state bits as they are.
                window->setWindowState(window->windowState() ^ Qt::WindowMaximized);
            }));
    menu.addSeparator();
    // The count is taken now, after the two items and the separator, so it is 3 and the windows
    // start behind them.
    QObject::connect(&menu, &QMenu::aboutToShow,
                     [&menu, fixedItems = menu.actions().size()] { listWindows(menu, fixedItems); });
}

/// The nearest that a desktop comes to hiding an application.
void minimiseAllWindows() {
    for (Window* window : openWindows())
        window->showMinimized();
}

} // namespace

StandardMenus::StandardMenus(const QString& applicationName)
    : about(plainTitle("About " + applicationName)),
      quit(plainTitle("Quit " + applicationName)),
      closeWindow("Close Window"),
      application(plainTitle(applicationName)),
      file("File"),
      edit("Edit"),
      window("Window") {
    quit.setShortcut(Qt::CTRL | Qt::Key_Q);
    quit.setMenuRole(QAction::QuitRole);
    // A menu does not take ownership of an action added by pointer, so `about`, `quit` and
    // `closeWindow` remain members of this object.
    application.addAction(&about);
    application.addSeparator();
    addItem(application, "Hide " + applicationName, Qt::CTRL | Qt::Key_H, minimiseAllWindows);
    application.addSeparator();
    application.addAction(&quit);

    closeWindow.setShortcut(Qt::CTRL | Qt::Key_W);
    // The window is found at the moment of the trigger, so one action serves whichever window is
    // active.
    QObject::connect(&closeWindow, &QAction::triggered, onActiveWindow(&QWidget::close));
    file.addAction(&closeWindow);

    fillEditMenu(edit);
    fillWindowMenu(window);
}

} // namespace ui
