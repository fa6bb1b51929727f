#pragma once

#include "ovrel/engine/host.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace shell {

class Element;
using ovrel::engine::ElementId;

/// Applies the script's render commands to native elements, and sends the user's events back. Main thread only.
class Renderer final : public ovrel::engine::RenderCallback {
public:
    using EventSink = std::function<void(ElementId id, std::string event, std::optional<std::string> value)>;

    explicit Renderer(EventSink sink = sendToCore);

    void commit(const std::vector<ovrel::engine::RenderCommand>& commands, bool settled) override;

    /// Null unless the element was created and has not been removed.
    Element* find(ElementId id) const;

private:
    using Elements = std::vector<std::shared_ptr<Element>>;

    struct Held {
        std::shared_ptr<Element> element;
        Elements children; ///< kept alive for as long as they are listed, even once removed
    };

    static void sendToCore(ElementId id, std::string event, std::optional<std::string> value) {
        if (value)
            ovrel::engine::send_event_value(id, std::move(event), std::move(*value));
        else
            ovrel::engine::send_event(id, std::move(event));
    }

    void apply(const ovrel::engine::Create& command);
    void apply(const ovrel::engine::Attribute& command);
    void apply(const ovrel::engine::SetChildren& command);
    void apply(const ovrel::engine::SetupEventListener& command);
    void apply(const ovrel::engine::Remove& command);

    void wireEvent(ElementId id, const std::string& event);
    void unwireEvent(ElementId id, const std::string& event);
    void retire(Held held);

    EventSink sink_;
    std::unordered_map<ElementId, Held> held_;
    std::vector<Held> retired_; ///< let go of from the main queue, when none of their event handlers is running
    QObject context_;
};

} // namespace shell
