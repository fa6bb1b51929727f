#pragma once

#include "ovrel/engine/callbacks.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace shell {

class Arguments;
struct TaskContext;

/// Everything that the script may ask of the operating system, by name. Main thread only.
///
/// A synchronous name is answered at once. Any other that comes as {"id", "payload"} is answered "null" for the moment,
/// starts on a later turn of the main queue, and delivers its real answer to the sink.
class Capabilities final : public ovrel::engine::CapabilityCallback {
public:
    using AnswerSink = std::function<void(std::uint64_t id, std::string payload)>;

    explicit Capabilities(AnswerSink sink);
    ~Capabilities() override;

    std::string capability(const std::string& name, const std::string& payload) override;

private:
    void asyncCapabilityTask(const std::string& name, std::uint64_t id, const Arguments& arguments);

    AnswerSink sink_;
    std::unique_ptr<TaskContext> context_;
};

} // namespace shell
