#pragma once

#include "shell/Elements.h"
#include "shell/Renderer.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <ostream>

// So that a failed comparison shows numbers and words instead of bytes.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rectangle, std::ostream* out);

namespace shell {

/// An event as the core would get it.
struct SentEvent {
    ElementId id = 0;
    std::string event;
    std::optional<std::string> value;

    bool operator==(const SentEvent&) const = default;
};
using SentEvents = std::vector<SentEvent>;

void PrintTo(const SentEvent& event, std::ostream* out);

/// Plays the script's side and the user's. Each helper commits a batch or makes an input, then lets layouts and
/// deferred work run. Input enters through the window, so Qt finds its target, makes double clicks and context menu
/// events, and tries shortcuts, as it does on a desktop.
class RendererFixture : public testing::Test {
protected:
    using Attributes = std::vector<std::pair<std::string, std::string>>;
    using Ids = std::vector<ElementId>;

    RendererFixture();
    ~RendererFixture() override;

    void commit(const std::vector<ovrel::engine::RenderCommand>& commands);

    /// Commits without running the event loop afterwards.
    void commitNow(const std::vector<ovrel::engine::RenderCommand>& commands) { renderer_.commit(commands, true); }

    ElementId create(const std::string& kind, const Attributes& attributes = {}, const Ids& children = {});

    /// Like `create`, with a listener for the event.
    ElementId listening(const std::string& event, const std::string& kind, const Attributes& attributes = {});

    void set(ElementId id, const std::string& name, const std::string& value);
    void setChildren(ElementId id, const Ids& children);
    void listen(ElementId id, const std::string& event);
    void remove(ElementId id);

    /// Shows the element's view at that size in an active window of its own, where keys and shortcuts reach it.
    QWidget& show(ElementId id, QSize size = {400, 300});

    /// Shows a column of the children at their fitting sizes.
    QWidget& showColumn(const Ids& children, QSize size = {400, 300});

    /// Runs the event loop until it has nothing left to do.
    static void settle();

    /// Runs the event loop until the condition holds; false if it never does.
    static bool runUntil(const std::function<bool()>& condition);

    static void awaitActive(QWidget& window);

    static void press(QWidget& widget, QPoint point);
    static void move(QWidget& widget, QPoint point);
    static void release(QWidget& widget, QPoint point);
    static void drag(QWidget& widget, QPoint from, QPoint to);
    static void click(QWidget& widget) { click(widget, widget.rect().center()); }
    static void click(QWidget& widget, QPoint point, Qt::KeyboardModifiers modifiers = {});
    static void doubleClick(QWidget& widget, QPoint point);
    static void rightClick(QWidget& widget, QPoint point);
    static void type(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    static QImage picture(QWidget& widget) { return widget.grab().toImage(); }

    /// Whether the widget paints any pixel in very nearly that colour.
    static bool shows(QWidget& widget, const QColor& colour);

    /// The whole log file.
    static std::string logged();

    /// The events since the last call.
    SentEvents takeEvents() { return std::exchange(events_, {}); }

    template <typename Kind>
    Kind& element(ElementId id) const {
        return dynamic_cast<Kind&>(held(id));
    }

    template <typename View = QWidget>
    View& view(ElementId id) const {
        return dynamic_cast<View&>(element<Viewed>(id).view());
    }

    /// Called after an event is recorded, still inside the widget's handler.
    ui::Hook<> onEvent;

private:
    Element& held(ElementId id) const;

    int argumentCount_ = 1;
    char programName_[8] = "Norvane";
    char* arguments_[2] = {programName_, nullptr};
    QApplication application_{argumentCount_, arguments_};

    /// Destroyed after the views, before the application. A view that goes leaves work queued, such as the stop of
    /// the thread's animation timer; were it lost with the application, the next test's animations would never run.
    struct SettledAtTheEnd {
        ~SettledAtTheEnd() { settle(); }
    } settledAtTheEnd_;

    SentEvents events_;
    ElementId lastId_ = 1;
    Renderer renderer_;
    std::vector<ui::Owned<QWidget>> windows_;
};

} // namespace shell
