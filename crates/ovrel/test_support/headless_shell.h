#pragma once

#include "ovrel/engine/host.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ovrel_test_support {

struct Element {
    ovrel::engine::ElementId id = 0;
    std::string kind;
    std::map<std::string, std::string> attributes;
    std::set<std::string> events;
};

/// A shell without windows for the real script: it keeps the elements as records, and tunes through the real façade.
class HeadlessShell : public ovrel::engine::RenderCallback,
                      public ovrel::engine::CapabilityCallback,
                      public ovrel::engine::CoreCallback {
public:
    explicit HeadlessShell(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {}

    void commit(const std::vector<ovrel::engine::RenderCommand>& commands, bool settled) override;
    std::string capability(const std::string& name, const std::string& payload) override;
    void wake() override;
    void logs(const std::vector<ovrel::engine::CoreLogLine>& lines) override;

    /// Drains at each wake until `condition` holds; false if it never does.
    [[nodiscard]] bool pump_until(const std::function<bool()>& condition);

    /// Answers each "delay" that has been asked for so far. No other time passes.
    void end_delays();

    /// The first living element with this attribute, or null.
    const Element* find(const std::string& attribute, std::string_view value) const;

    std::map<ovrel::engine::ElementId, Element> elements;
    std::vector<ovrel::engine::CoreLogLine> log;
    int commits = 0;

private:
    std::vector<std::string> arguments_;
    std::vector<std::uint64_t> delays_;

    std::mutex mutex_;
    std::condition_variable woken_;
    bool is_woken_ = false;
};

} // namespace ovrel_test_support
