/*
 * Stands in for the core: it sends requests to the capabilities, collects their answers by number
 * and runs the event loop while a test waits. Helpers run shell scripts, describe a folder as a
 * map that can be compared, and read the log.
 */
#include "CapabilityFixture.h"

#include "base/build_settings.h"
#include "os/user_folders.h"
#include "shell/logging.h"
#include "test_support/eventually.h"

#include <sstream>

// Reads the variables at each call, so a test can set a key halfway through.
base::BuildSettings base::build_settings() {
    return {.update_public_key = shell::updatePublicKey, .trusted_certificate = shell::trustedCertificate};
}

namespace shell {

namespace fs = std::filesystem;

// The capabilities are declared last and so destroyed first, while the map that this callback
// fills still exists.
CapabilityFixture::CapabilityFixture()
    : capabilities([this](std::uint64_t id, const std::string& answer) {
          EXPECT_TRUE(answers_.emplace(id, Json::parse(answer)).second) << "a second answer to request " << id;
      }) {
    QApplication::setQuitOnLastWindowClosed(false);
    fs::current_path(folder.path());
}

// Empties the log for the next test, then leaves the scratch folder before the members'
// destructors remove it. The data path was made absolute before the constructor changed folders,
// so its parent is the starting folder.
CapabilityFixture::~CapabilityFixture() {
    takeLog();
    fs::current_path(data.parent_path());
}

Json CapabilityFixture::call(const std::string& name, const Json& payload) {
    return Json::parse(capabilities.capability(name, payload.dump()));
}

// Numbers start at 1. The call itself has to return null, with the answer following only once the
// event loop runs.
std::uint64_t CapabilityFixture::start(const std::string& name, const Json& payload) {
    const std::uint64_t id = ++lastId_;
    EXPECT_EQ(call(name, {{"id", id}, {"payload", payload}}), nullptr);
    EXPECT_FALSE(isAnswered(id)) << name << " ran before its request had returned";
    return id;
}

// A time-out gives a text, since null is a real answer of some requests.
Json CapabilityFixture::answerTo(std::uint64_t id) {
    return runUntil([&] { return isAnswered(id); }) ? answers_[id] : Json("no answer came");
}

bool CapabilityFixture::runUntil(const std::function<bool()>& condition) {
    return test_support::eventually([&] {
        QCoreApplication::processEvents();
        // Outside a running loop processEvents leaves deferred deletions waiting, so they are sent
        // by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return condition();
    });
}

void CapabilityFixture::run(const std::string& script) {
    // The script stops at its first failing command, and the fixed umask keeps permissions the
    // same for every user.
    if (std::system(("set -e; umask 022\n" + script).c_str()) != 0)
        throw std::runtime_error("this failed: " + script);
}

std::map<std::string, std::string> CapabilityFixture::tree(const fs::path& folder) {
    std::map<std::string, std::string> items;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
        std::string& summary = items[item.path().lexically_relative(folder)];
        // Links are tested first, because is_regular_file would follow them. A plain folder keeps
        // an empty summary.
        if (item.is_symlink())
            summary = "-> " + fs::read_symlink(item).string();
        else if (item.is_regular_file())
            summary = test_support::content_of(item) +
                      ((item.status().permissions() & fs::perms::owner_exec) == fs::perms::none ? "" : "*");
    }
    return items;
}

std::string CapabilityFixture::takeLog() {
    flushLog();
    const fs::path file = os::applicationFolder(os::UserFolder::ApplicationSupport).value() / "Logs/ovrel.log";
    std::istringstream content(test_support::content_of(file));
    fs::remove(file);
    std::string lines;
    // Cuts each line after its first space, which ends the time stamp.
    for (std::string line; std::getline(content, line);)
        lines += line.substr(line.find(' ') + 1) + "\n";
    return lines;
}

} // namespace shell
