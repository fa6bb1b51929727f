#include "shell/Renderer.h"

#include "base/overloaded.h"
#include "os/main_queue.h"
#include "shell/Elements.h"
#include "shell/logging.h"
#include "shell/makeElement.h"

#include <fmt/core.h>

#include <utility>

namespace shell {

using namespace ovrel::engine;

namespace {

std::string describe(const RenderCommand& command) {
    return std::visit(
        base::Overloaded{
            [](const Create& create) { return fmt::format("create {} {}", create.kind, create.id); },
            [](const Attribute& attribute) { return fmt::format("attribute {} on {}", attribute.name, attribute.id); },
            [](const SetChildren& list) {
                return fmt::format("set {} children on {}", list.children.size(), list.parent);
            },
            [](const SetupEventListener& listener) {
                return fmt::format("listen {} on {}: {}", listener.event, listener.id, listener.listening);
            },
            [](const Remove& remove) { return fmt::format("remove {}", remove.id); },
        },
        command);
}

} // namespace

Renderer::Renderer(EventSink sink) : sink_(std::move(sink)) {}

void Renderer::commit(const std::vector<RenderCommand>& commands, bool settled) {
    const bool debugging = consoleThreshold() >= LogLevel::Debug;
    if (debugging)
        logDebug(fmt::format("committing {} commands, settled {}", commands.size(), settled));
    for (const RenderCommand& command : commands) {
        if (debugging)
            logDebug(describe(command));
        std::visit([this](const auto& change) { apply(change); }, command);
    }
}

Element* Renderer::find(ElementId id) const {
    const auto found = held_.find(id);
    return found == held_.end() ? nullptr : found->second.element.get();
}

void Renderer::apply(const Create& command) {
    Held replaced = std::exchange(held_[command.id], {makeElement(command.kind)});
    if (replaced.element)
        retire(std::move(replaced));
}

void Renderer::apply(const Attribute& command) {
    if (Element* element = find(command.id))
        element->setAttribute(command.name, command.value);
}

void Renderer::apply(const SetChildren& command) {
    const auto parent = held_.find(command.parent);
    if (parent == held_.end())
        return;
    Elements children;
    for (const ElementId id : command.children) {
        if (const auto child = held_.find(id); child != held_.end())
            children.push_back(child->second.element);
    }
    retire(parent->second);
    parent->second.children = children;
    parent->second.element->setChildren(children);
}

void Renderer::apply(const SetupEventListener& command) {
    if (command.listening)
        wireEvent(command.id, command.event);
    else
        unwireEvent(command.id, command.event);
}

void Renderer::apply(const Remove& command) {
    if (auto removed = held_.extract(command.id)) {
        removed.mapped().element->remove();
        retire(std::move(removed.mapped()));
    }
}

void Renderer::wireEvent(ElementId id, const std::string& event) {
    Element* element = find(id);
    if (!element)
        return;
    const auto emitEvent = [sink = sink_, id, event] { sink(id, event, std::nullopt); };
    const auto emitEventValue = [sink = sink_, id, event](std::string value) { sink(id, event, std::move(value)); };
    if (auto* hook = element->hook(event))
        hook->set(emitEvent);
    if (auto* hook = element->valueHook(event))
        hook->set(emitEventValue);
}

void Renderer::unwireEvent(ElementId id, const std::string& event) {
    Element* element = find(id);
    if (!element)
        return;
    if (auto* hook = element->hook(event))
        hook->clear();
    if (auto* hook = element->valueHook(event))
        hook->clear();
}

void Renderer::retire(Held held) {
    if (retired_.empty())
        os::postToMainQueue(context_, [this] { std::exchange(retired_, {}); });
    retired_.push_back(std::move(held));
}

} // namespace shell
