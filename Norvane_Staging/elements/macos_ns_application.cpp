/*
 * Builds the main menu from the standard menus and the application's menu children, and answers
 * the About and Quit items. Each call of setChildren assembles the whole bar again and installs
 * it. The onAbout and onQuit hooks take the place of the built-in behaviour when they are set.
 */
#include "shell/elements/macos_ns_application.h"

#include "os/bundle.h"
#include "os/this_process.h"
#include "shell/attributes.h"
#include "shell/elements/macos_ns_menu.h"
#include "shell/lifecycle.h"
#include "ui/about_panel.h"
#include "ui/main_menu.h"

#include <algorithm>

namespace shell {
namespace {

QString applicationName() {
    return readText(os::Bundle::main().displayName().value_or(os::processName()));
}

} // namespace

MacosNsApplication::MacosNsApplication() : standard_(applicationName()) {
    connect(&standard_.about, &QAction::triggered, this, &MacosNsApplication::aboutPressed);
    connect(&standard_.quit, &QAction::triggered, this, &MacosNsApplication::quitPressed);
    // Installs the standard menus at once, before there are children.
    setChildren({});
}

// The first child titled File replaces the standard File menu, and later ones are left out.
// Children View, Help and File give application, File, Edit, View, Window, Help, whatever order
// they came in.
void MacosNsApplication::setChildren(const Children& children) {
    QMenu* file = nullptr;
    std::vector<QMenu*> others;
    std::vector<QMenu*> help;
    for (const auto& child : ofKind<MacosNsMenu>(children)) {
        if (child->title() != u"File")
            (child->title() == u"Help" ? help : others).push_back(&child->menu());
        else if (!file)
            file = &withCloseWindow(child->menu());
    }

    std::vector<QMenu*> menus = {&standard_.application, file ? file : &standard_.file, &standard_.edit};
    menus.insert(menus.end(), others.begin(), others.end());
    menus.push_back(&standard_.window);
    menus.insert(menus.end(), help.begin(), help.end());
    ui::setMainMenu(menus);
}

void MacosNsApplication::setAttribute(std::string_view name, std::string_view value) {
    if (name == "activationPolicy")
        ui::setMainMenuShown(value == "regular"); // an accessory has no menu bar
}

ui::Hook<>* MacosNsApplication::hook(std::string_view event) {
    if (event == "quit")
        return &onQuit;
    return event == "about" ? &onAbout : nullptr;
}

void MacosNsApplication::aboutPressed() {
    if (onAbout)
        return onAbout();
    // The panel is kept after its first use, so a later press brings the same one forward.
    if (!aboutPanel_)
        aboutPanel_ = ui::makeAboutPanel(applicationName(), readText(os::Bundle::main().version()));
    aboutPanel_->bringToFront();
}

void MacosNsApplication::quitPressed() {
    if (onQuit)
        onQuit();
    else
        quitApplication();
}

// The action is looked for by its text, so a menu that already has an item of that name, or that
// passes through here again, gets no second one.
QMenu& MacosNsApplication::withCloseWindow(QMenu& file) {
    if (std::ranges::count(file.actions(), standard_.closeWindow.text(), &QAction::text) == 0) {
        file.addSeparator();
        file.addAction(&standard_.closeWindow);
    }
    return file;
}

} // namespace shell
