#include "RendererFixture.h"

#include "ui/flat_style.h"
#include "ui/placement.h"

#include <QTest>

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

void PrintTo(const SentEvent& event, std::ostream* out) {
    *out << event.event << " on " << event.id << (event.value ? ": " + *event.value : "");
}

RendererFixture::RendererFixture()
    : renderer_([this](ElementId id, std::string event, std::optional<std::string> value) {
          events_.push_back({id, std::move(event), std::move(value)});
          onEvent();
      }) {
    ui::adoptFlatStyle();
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
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 45'000));
    settle();
    return window;
}

void RendererFixture::settle() {
    // A change of size climbs one level of nested layouts with each pass.
    constexpr int passes = 16;
    for (int pass = 0; pass < passes; ++pass) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Element& RendererFixture::held(ElementId id) const {
    if (Element* element = renderer_.find(id))
        return *element;
    throw std::out_of_range("the renderer holds no element " + std::to_string(id));
}

} // namespace shell
