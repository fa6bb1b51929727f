/*
 * Tells an update's runs from an ordinary start by the process's own arguments, and ends the event
 * loop with a success status once the attached sheets are closed.
 */
#include "shell/lifecycle.h"

#include "os/this_process.h"
#include "ui/sheet.h"

#include <QApplication>

#include <algorithm>

namespace shell {
namespace {

constexpr std::string_view healthFlag = "--desktop-update-health";
constexpr std::string_view replaceFlag = "--desktop-update-replace";

} // namespace

bool isHealthCheck() {
    return std::ranges::count(os::processArguments(), healthFlag) > 0;
}

bool isHeadless() {
    const auto& arguments = os::processArguments();
    // The size is tested first, because index 1 exists only if an argument follows the program's
    // name.
    return arguments.size() >= 2 && (arguments[1] == healthFlag || arguments[1] == replaceFlag);
}

void quitApplication() {
    for (const QWidget* window : QApplication::topLevelWidgets())
        if (ui::Sheet* sheet = ui::attachedSheet(*window))
            sheet->end();
    QApplication::exit(EXIT_SUCCESS); // unlike quit(), no window can refuse this
}

} // namespace shell
