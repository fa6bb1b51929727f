#include "shell/capabilities/Capabilities.h"

#include "os/main_queue.h"
#include "shell/capabilities/asynchronous.h"
#include "shell/capabilities/synchronous.h"
#include "shell/logging.h"

namespace shell {
namespace {

/// A text that is not UTF-8, such as a path under a folder with such a name, answers null: changed into valid text it
/// would name another file, and the script would act on that.
std::string encodeReply(const base::Json& answer) {
    return base::exact_json_text(answer).value_or("null");
}

} // namespace

Capabilities::Capabilities(AnswerSink sink) : sink_(std::move(sink)), context_(std::make_unique<TaskContext>()) {}

Capabilities::~Capabilities() = default;

std::string Capabilities::capability(const std::string& name, const std::string& payload) {
    os::requireMainThread();
    const Arguments arguments = parseArguments(payload);
    if (const auto answer = handleCapability(name, arguments))
        return encodeReply(*answer);
    if (arguments["id"].is_number())
        asyncCapabilityTask(name, arguments.count("id"), Arguments(arguments["payload"]));
    else
        logWarning("unknown capability " + name);
    return encodeReply(nullptr);
}

void Capabilities::asyncCapabilityTask(const std::string& name, std::uint64_t id, const Arguments& arguments) {
    const Reply reply = [sink = sink_, id](const base::Json& answer) { sink(id, encodeReply(answer)); };
    os::postToMainQueue(context_->owner, [=, this] { handleAsyncCapability(name, arguments, reply, *context_); });
}

} // namespace shell
