/*
 * Stands in for a real shell in tests: render commands update a map of elements, capabilities are
 * answered with fixed values or by the real tuning functions, and delays end when the test says
 * so. `wake` sets a flag under the mutex, and `pump_until` consumes it and drains. The mutex
 * covers that flag alone; the records are used without it.
 */
#include "ovrel_test_support/headless_shell.h"

#include "base/json.h"
#include "base/overloaded.h"
#include "ovrel/norvane/tuning.h"

#include <utility>

namespace ovrel_test_support {
namespace {

using base::Json;
using namespace ovrel;
using namespace ovrel::engine;

/// Only ends a test that has already failed.
constexpr std::chrono::seconds longest_silence{45};

Json tuner_answer() {
    const norvane::NorvaneTuner tuner = norvane::norvane_tuner();
    Json knobs = Json::array();
    // The binding must name every member in declaration order, so a field added to `NorvaneKnob`
    // does not compile until it is passed on here.
    for (const auto& [stage, name, kind, unit, value, least, most, setting] : tuner.knobs)
        knobs.push_back({{"stage", stage},
                         {"name", name},
                         {"kind", kind},
                         {"unit", unit},
                         {"value", value},
                         {"least", least},
                         {"most", most},
                         {"setting", setting}});
    return {{"knobs", std::move(knobs)}, {"presets", tuner.presets}, {"preset", tuner.preset}};
}

// The script learns whether the write worked, but the error's text is dropped.
std::string answer_of(const norvane::EngineResult& result) {
    return result ? "null" : "false";
}

} // namespace

void HeadlessShell::commit(const std::vector<RenderCommand>& commands, bool) {
    ++commits;
    // `at` throws for an id that was not created or is already removed. Child lists are ignored,
    // so `find` also returns elements that have no parent.
    const base::Overloaded apply{
        [&](const Create& create) {
            elements[create.id] = {create.id, create.kind};
        },
        [&](const Attribute& attribute) { elements.at(attribute.id).attributes[attribute.name] = attribute.value; },
        [&](const SetChildren&) {},
        [&](const SetupEventListener& listener) {
            auto& events = elements.at(listener.id).events;
            if (listener.listening)
                events.insert(listener.event);
            else
                events.erase(listener.event);
        },
        [&](const Remove& remove) { elements.erase(remove.id); },
    };
    for (const RenderCommand& command : commands)
        std::visit(apply, command);
}

std::string HeadlessShell::capability(const std::string& name, const std::string& payload) {
    const Json request = base::parse_json(payload).value();
    if (name == "bootArguments")
        return base::json_text(arguments_);
    if (name == "appVersion")
        return R"("1.2.3.4")";
    if (name == "norvaneTuner")
        return base::json_text(tuner_answer());
    if (name == "norvaneTune")
        return answer_of(norvane::norvane_tuning_set(request.at("stage"), request.at("name"), request.at("value")));
    if (name == "norvanePreset")
        return answer_of(norvane::norvane_tuning_preset(request.at("name")));
    // An asynchronous request arrives in the wrapper that `Turn::start_capability` builds, so its
    // id is at the top level.
    if (name == "delay")
        delays_.push_back(request.at("id"));
    return "null";
}

void HeadlessShell::wake() {
    const std::lock_guard lock(mutex_);
    is_woken_ = true;
    woken_.notify_one();
}

void HeadlessShell::logs(const std::vector<CoreLogLine>& lines) {
    log.insert(log.end(), lines.begin(), lines.end());
}

bool HeadlessShell::pump_until(const std::function<bool()>& condition) {
    // Draining comes before the first check, so work that was queued before the call counts.
    for (drain(); !condition(); drain()) {
        std::unique_lock lock(mutex_);
        // The flag is cleared as it is read: a wake that came during the drain ends this wait at
        // once, and several wakes lead to one more drain. The limit starts again after each wake,
        // so it bounds the silence and not the whole wait.
        if (!woken_.wait_for(lock, longest_silence, [&] { return std::exchange(is_woken_, false); }))
            return false;
    }
    return true;
}

void HeadlessShell::end_delays() {
    // The list is emptied first, so a delay that is asked for in response waits for the next call.
    for (const std::uint64_t id : std::exchange(delays_, {}))
        capability_event(id, "null");
}

const Element* HeadlessShell::find(const std::string& attribute, std::string_view value) const {
    // The map is ordered by id, so the match with the lowest id wins.
    for (const auto& [id, element] : elements)
        if (const auto found = element.attributes.find(attribute);
            found != element.attributes.end() && found->second == value)
            return &element;
    return nullptr;
}

} // namespace ovrel_test_support
