#pragma once

#include "shell/Elements.h"
#include "shell/Renderer.h"

#include <QApplication>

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

/// Plays the script's side: each helper commits a batch, then lets layouts and deferred work run.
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
    void set(ElementId id, const std::string& name, const std::string& value);
    void setChildren(ElementId id, const Ids& children);
    void listen(ElementId id, const std::string& event);
    void remove(ElementId id);

    /// Shows the element's view at that size in an active window of its own, where keys and shortcuts reach it.
    QWidget& show(ElementId id, QSize size = {400, 300});

    /// Runs the event loop until it has nothing left to do.
    static void settle();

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

    SentEvents events_;
    ElementId lastId_ = 1;
    Renderer renderer_;
    std::vector<ui::Owned<QWidget>> windows_;
};

} // namespace shell
