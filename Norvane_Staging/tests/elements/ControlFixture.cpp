#include "ControlFixture.h"

#include "os/user_folders.h"
#include "shell/logging.h"
#include "test_support/scratch.h"

#include <QTest>

namespace shell {
namespace {

void sendMouse(QTest::MouseAction action, Qt::MouseButton button, QWidget& widget, QPoint point,
               Qt::KeyboardModifiers modifiers = {}) {
    QWidget* window = widget.window();
    QTest::mouseEvent(action, window->windowHandle(), button, modifiers, widget.mapTo(window, point));
}

} // namespace

ElementId ControlFixture::listening(const std::string& event, const std::string& kind, const Attributes& attributes) {
    const ElementId id = create(kind, attributes);
    listen(id, event);
    return id;
}

QWidget& ControlFixture::showColumn(const Ids& children, QSize size) {
    return show(create("macos_ns_stack_view", {}, children), size);
}

void ControlFixture::press(QWidget& widget, QPoint point) {
    sendMouse(QTest::MousePress, Qt::LeftButton, widget, point);
}

void ControlFixture::move(QWidget& widget, QPoint point) {
    sendMouse(QTest::MouseMove, Qt::NoButton, widget, point);
}

void ControlFixture::release(QWidget& widget, QPoint point) {
    sendMouse(QTest::MouseRelease, Qt::LeftButton, widget, point);
    settle();
}

void ControlFixture::drag(QWidget& widget, QPoint from, QPoint to) {
    press(widget, from);
    move(widget, (from + to) / 2);
    move(widget, to);
    release(widget, to);
}

void ControlFixture::click(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers) {
    sendMouse(QTest::MouseClick, Qt::LeftButton, widget, point, modifiers);
    settle();
}

void ControlFixture::doubleClick(QWidget& widget, QPoint point) {
    sendMouse(QTest::MouseDClick, Qt::LeftButton, widget, point);
    settle();
}

void ControlFixture::rightClick(QWidget& widget, QPoint point) {
    sendMouse(QTest::MouseClick, Qt::RightButton, widget, point);
    settle();
}

void ControlFixture::type(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(widget.window()->windowHandle(), key, modifiers);
    settle();
}

bool ControlFixture::shows(QWidget& widget, const QColor& colour) {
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

std::string ControlFixture::logged() {
    flushLog();
    return test_support::content_of(*os::applicationFolder(os::UserFolder::ApplicationSupport) / "Logs/ovrel.log");
}

} // namespace shell
