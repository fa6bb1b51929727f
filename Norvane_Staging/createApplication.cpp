#include "shell/createApplication.h"

#include "base/guarded.h"
#include "os/bundle.h"
#include "os/file_items.h"
#include "os/this_process.h"
#include "shell/lifecycle.h"
#include "ui/desktop.h"
#include "ui/flat_style.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace shell {
namespace {

base::Guarded<QStringList> heldMessages;

/// Without a display Qt would print a page of advice and abort. Its first message has the cause.
void holdMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    const auto held = heldMessages.lock();
    held->append(message);
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "%s needs a display: %s\n", os::processName().c_str(), qPrintable(held->first().simplified()));
    std::_Exit(EXIT_FAILURE);
}

bool showsWindows() {
    return !isHealthCheck() && !isHeadless();
}

/// The real arguments are the script's, and Qt would take out those that look like its own. The platform is chosen
/// here and not in the environment, which the installed application inherits from the replace step. A desktop's theme
/// and style may open the display by themselves.
std::vector<std::string> argumentsForQt() {
    if (!showsWindows())
        return {os::executablePath(), "-platform", "offscreen", "-platformtheme", "offscreen", "-style", "fusion"};
    return {os::executablePath()};
}

std::unique_ptr<QApplication> startQt() {
    // Qt refers to all three for as long as the application lives.
    static std::vector<std::string> words = argumentsForQt();
    static int count = static_cast<int>(words.size());
    static std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    const QtMessageHandler usualHandler = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(count, arguments.data());
    qInstallMessageHandler(usualHandler);
    const auto held = heldMessages.lock();
    for (const QString& message : *held)
        qWarning().noquote() << message;
    return application;
}

/// Qt names files in UTF-8, which the folder that the bundle was moved to need not be: then the picture is read here.
QIcon applicationIcon(const std::filesystem::path& file) {
    if (const auto name = os::qtFileName(file))
        return QIcon(*name); // drawn anew at each size
    QPixmap picture;
    picture.loadFromData(QByteArray::fromStdString(base::read_regular_file(file).value_or("")), "SVG");
    return QIcon(picture);
}

} // namespace

std::unique_ptr<QApplication> createApplication() {
    const os::Bundle& bundle = os::Bundle::main();
    QApplication::setDesktopFileName(QString::fromStdString(bundle.identifier().value_or("")));
    auto application = startQt();
    ui::adoptFlatStyle();
    if (showsWindows())
        ui::followColourScheme();
    QApplication::setQuitOnLastWindowClosed(false); // the script decides
    if (const auto icon = bundle.resource("AppIcon", "svg"))
        QApplication::setWindowIcon(applicationIcon(*icon));
    return application;
}

} // namespace shell
