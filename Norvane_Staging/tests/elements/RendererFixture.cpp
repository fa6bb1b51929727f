#include "RendererFixture.h"

#include "os/user_folders.h"
#include "shell/logging.h"
#include "test_support/scratch.h"
#include "ui/flat_style.h"
#include "ui/main_menu.h"
#include "ui/placement.h"

#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " by " << size.height();
}

void PrintTo(const QRect& rectangle, std::ostream* out) {
    *out << testing::PrintToString(rectangle.size()) << " at " << testing::PrintToString(rectangle.topLeft());
}

namespace shell {

using namespace ovrel::engine;

namespace {

constexpr int patienceMilliseconds = 45'000; ///< only ends a test that has already failed

std::filesystem::path logFolder() {
    return *os::applicationFolder(os::UserFolder::ApplicationSupport) / "Logs";
}

void sendMouse(QTest::MouseAction action, Qt::MouseButton button, QWidget& widget, QPoint point,
               Qt::KeyboardModifiers modifiers = {}) {
    QWidget* window = widget.window();
    QTest::mouseEvent(action, window->windowHandle(), button, modifiers, widget.mapTo(window, point));
}

} // namespace

void PrintTo(const SentEvent& event, std::ostream* out) {
    *out << event.event << " on " << event.id << (event.value ? ": " + *event.value : "");
}

RendererFixture::RendererFixture()
    : renderer_([this](ElementId id, std::string event, std::optional<std::string> value) {
          events_.push_back({id, std::move(event), std::move(value)});
          onEvent();
      }) {
    ui::adoptFlatStyle();

    // What the process holds for all of its windows starts as it does in a new process.
    ::unsetenv("OVREL_LOG_LEVEL");
    forgetConsoleThreshold();
    flushLog();
    std::filesystem::remove_all(logFolder());
    ui::setMainMenu({});
    ui::setMainMenuShown(true);
}

RendererFixture::~RendererFixture() = default;

void RendererFixture::commit(const std::vector<RenderCommand>& commands) {
    commitNow(commands);
    settle();
}

ElementId RendererFixture::create(const std::string& kind, const Attributes& attributes, const Ids& children) {
    const ElementId id = ++lastId_;
    std::vector<RenderCommand> commands = {Create{id, kind}};
    for (const auto& [name, value] : attributes)
        commands.push_back(Attribute{id, name, value});
    if (!children.empty())
        commands.push_back(SetChildren{id, children});
    commit(commands);
    return id;
}

ElementId RendererFixture::listening(const std::string& event, const std::string& kind, const Attributes& attributes) {
    const ElementId id = create(kind, attributes);
    listen(id, event);
    return id;
}

void RendererFixture::set(ElementId id, const std::string& name, const std::string& value) {
    commit({Attribute{id, name, value}});
}

void RendererFixture::setChildren(ElementId id, const Ids& children) {
    commit({SetChildren{id, children}});
}

void RendererFixture::listen(ElementId id, const std::string& event) {
    commit({SetupEventListener{id, event, true}});
}

void RendererFixture::remove(ElementId id) {
    commit({Remove{id}});
}

QWidget& RendererFixture::show(ElementId id, QSize size) {
    QWidget& window = *windows_.emplace_back(ui::makeOwned<QWidget>());
    window.resize(size);
    ui::place(view(id), window);
    view(id).setGeometry(window.rect());
    window.show();
    window.activateWindow();
    awaitActive(window);
    settle();
    return window;
}

QWidget& RendererFixture::showColumn(const Ids& children, QSize size) {
    return show(create("macos_ns_stack_view", {}, children), size);
}

void RendererFixture::settle() {
    // A change of size climbs one level of nested layouts with each pass.
    constexpr int passes = 16;
    for (int pass = 0; pass < passes; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool RendererFixture::runUntil(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, patienceMilliseconds);
}

void RendererFixture::awaitActive(QWidget& window) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, patienceMilliseconds));
}

void RendererFixture::press(QWidget& widget, QPoint point) {
    sendMouse(QTest::MousePress, Qt::LeftButton, widget, point);
}

void RendererFixture::move(QWidget& widget, QPoint point) {
    sendMouse(QTest::MouseMove, Qt::NoButton, widget, point);
}

void RendererFixture::release(QWidget& widget, QPoint point) {
    sendMouse(QTest::MouseRelease, Qt::LeftButton, widget, point);
    settle();
}

void RendererFixture::drag(QWidget& widget, QPoint from, QPoint to) {
    press(widget, from);
    move(widget, (from + to) / 2);
    move(widget, to);
    release(widget, to);
}

void RendererFixture::click(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers) {
    sendMouse(QTest::MouseClick, Qt::LeftButton, widget, point, modifiers);
    settle();
}

void RendererFixture::doubleClick(QWidget& widget, QPoint point) {
    sendMouse(QTest::MouseDClick, Qt::LeftButton, widget, point);
    settle();
}

void RendererFixture::rightClick(QWidget& widget, QPoint point) {
    sendMouse(QTest::MouseClick, Qt::RightButton, widget, point);
    settle();
}

void RendererFixture::type(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget.window()->windowHandle(), key, modifiers);
    settle();
}

bool RendererFixture::shows(QWidget& widget, const QColor& colour) {
    constexpr int tolerance = 24; // thin strokes seldom cover a whole pixel
    const QImage image = picture(widget);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::max({std::abs(pixel.red() - colour.red()), std::abs(pixel.green() - colour.green()),
                          std::abs(pixel.blue() - colour.blue())}) <= tolerance)
                return true;
        }
    }
    return false;
}

std::string RendererFixture::logged() {
    flushLog();
    return test_support::content_of(logFolder() / "ovrel.log");
}

Element& RendererFixture::held(ElementId id) const {
    if (Element* element = renderer_.find(id))
        return *element;
    throw std::out_of_range("the renderer holds no element " + std::to_string(id));
}

} // namespace shell
