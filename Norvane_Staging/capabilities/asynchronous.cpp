#include "shell/capabilities/asynchronous.h"

#include "os/bundle.h"
#include "os/child_process.h"
#include "os/file_items.h"
#include "os/main_queue.h"
#include "os/user_folders.h"
#include "os/zip.h"
#include "ovrel/update_signature.h"
#include "shell/Prompt.h"
#include "shell/capabilities/installation.h"
#include "shell/capabilities/network.h"
#include "shell/logging.h"

#include <algorithm>

namespace shell {
namespace {

using namespace std::chrono_literals;

constexpr std::uint64_t longestDelayMilliseconds = 18'446'744'073'709; // 584 years
constexpr int noTerminationStatus = -1;

struct Task {
    const Arguments& arguments;
    const Reply& reply;
    TaskContext& context;
};

void delay(const Task& task) {
    const std::chrono::milliseconds wait(std::min(task.arguments.count("milliseconds"), longestDelayMilliseconds));
    os::postToMainQueueAfter(wait, task.context.owner, [reply = task.reply] { reply(true); });
}

void fetchText(const Task& task) {
    fetchURLText(task.context.http, task.arguments.text("url"), task.reply);
}

void cacheDir(const Task& task) {
    const auto caches = os::userFolder(os::UserFolder::Caches);
    const std::string name = os::Bundle::main().identifier().value_or("unknown-bundle");
    task.reply(caches ? base::Json(*caches / name) : base::Json());
}

void desktopUpdateDownload(const Task& task) {
    downloadToPath(task.context.http, task.arguments.text("url"), task.arguments.path("path"), task.reply);
}

void readFileBase64(const Task& task) {
    const auto bytes = base::read_regular_file(task.arguments.path("path"));
    task.reply(bytes ? base::Json(QByteArray::fromStdString(*bytes).toBase64().toStdString()) : base::Json());
}

void verifySignature(const Task& task) {
    const auto valid =
        ovrel::verify_update_signature(task.arguments.text("contentsBase64"), task.arguments.text("signatureBase64"));
    task.reply(valid.value_or(false));
}

void desktopUpdateUnzip(const Task& task) {
    auto& workers = task.context.workers;
    std::erase_if(workers, [](const auto& worker) { return worker.wait_for(0s) == std::future_status::ready; });
    auto unpack = [archive = task.arguments.path("archive"), destination = task.arguments.path("destination"),
                   reply = task.reply, &owner = task.context.owner] {
        const auto unpacked = os::unpackZip(archive, destination);
        if (!unpacked)
            logDebug("unpacking " + archive.string() + " failed: " + unpacked.error());
        os::postToMainQueue(owner, [reply, unpacked] { reply(unpacked.has_value()); });
    };
    workers.push_back(std::async(std::launch::async, std::move(unpack)));
}

void desktopUpdateRemove(const Task& task) {
    os::removeItem(task.arguments.path("path"));
    task.reply(true);
}

void desktopUpdateCopy(const Task& task) {
    task.reply(copyReplacing(task.arguments.path("from"), task.arguments.path("to")));
}

void desktopUpdateReplace(const Task& task) {
    task.reply(replaceInstalled(task.arguments.path("replacement"), task.arguments.path("installed")));
}

bool spawnProcess(const Task& task, std::function<void(os::TerminationStatus)> ended) {
    const auto process = os::startProcess(task.arguments.path("binary"), task.arguments.texts("args"));
    if (process)
        os::whenProcessEnds(*process, task.context.owner, std::move(ended));
    return process.has_value();
}

void desktopUpdateSpawn(const Task& task) {
    task.reply(spawnProcess(task, [](os::TerminationStatus) {}));
}

void desktopUpdateRun(const Task& task) {
    const auto answer = [reply = task.reply](os::TerminationStatus status) {
        reply(status.value_or(noTerminationStatus));
    };
    if (!spawnProcess(task, answer))
        answer(std::nullopt);
}

void desktopUpdateWaitForPid(const Task& task) {
    const pid_t process = task.arguments.exactInteger("pid");
    if (process <= 0)
        return task.reply(false);
    os::whenProcessEnds(process, task.context.owner, [reply = task.reply](os::TerminationStatus) { reply(true); });
}

void promptText(const Task& task) {
    const Arguments& arguments = task.arguments;
    Prompt::ask(arguments.text("title"), arguments.text("message"), arguments.text("placeholder"),
                arguments.flag("secure") ? Prompt::Echo::Masked : Prompt::Echo::Plain,
                [reply = task.reply](const std::optional<std::string>& text) { reply(valueOrNull(text)); });
}

void notice(const Task& task) {
    Prompt::notice(task.arguments.text("title"), task.arguments.text("message"), [reply = task.reply] { reply(true); });
}

void httpRequest(const Task& task) {
    performHTTPRequest(task.context.http, task.arguments, task.reply);
}

constexpr std::pair<std::string_view, void (*)(const Task&)> catalogue[] = {
    {"delay", delay},
    {"fetchText", fetchText},
    {"cacheDir", cacheDir},
    {"desktopUpdateDownload", desktopUpdateDownload},
    {"readFileBase64", readFileBase64},
    {"verifySignature", verifySignature},
    {"desktopUpdateUnzip", desktopUpdateUnzip},
    {"desktopUpdateRemove", desktopUpdateRemove},
    {"desktopUpdateCopy", desktopUpdateCopy},
    {"desktopUpdateReplace", desktopUpdateReplace},
    {"desktopUpdateSpawn", desktopUpdateSpawn},
    {"desktopUpdateRun", desktopUpdateRun},
    {"desktopUpdateWaitForPid", desktopUpdateWaitForPid},
    {"promptText", promptText},
    {"notice", notice},
    {"httpRequest", httpRequest},
};

} // namespace

void handleAsyncCapability(const std::string& name, const Arguments& arguments, const Reply& reply,
                           TaskContext& context) {
    for (const auto& [offered, start] : catalogue)
        if (offered == name)
            return start({arguments, reply, context});
    logWarning("unknown async capability " + name);
    reply(nullptr);
}

} // namespace shell
