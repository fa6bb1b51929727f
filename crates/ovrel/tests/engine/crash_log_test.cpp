/*
 * Checks crash logs on real files: a contained fault is recorded while the process goes on, and
 * fatal endings run in the child process of a death test whose files the parent then reads.
 * `record` gives the pattern for a whole record. It has to match the entire file, so a second
 * record or a stray line fails the test.
 */
#include "ovrel/engine/crash_log.h"
#include "scripted_host.h"
#include "test_support/scratch.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csignal>

namespace ovrel::engine {
namespace {

using test_support::content_of;
using testing::MatchesRegex;

/// One record: the description, at least one frame, and an empty line.
std::string record(const std::string& description) {
    // `[^\n]` keeps each repetition within one line, and a line counts as a frame if it holds an
    // address.
    return "panic: " + description + "\n([^\n]*0x[^\n]*\n)+\n";
}

class CrashLog : public ScriptedHost {
protected:
    test_support::ScratchFolder folder_;
    std::string path_ = folder_ / "crash.log";
};

TEST_F(CrashLog, SaysWhyItCannotBeOpened) {
    EXPECT_EQ(set_crash_log(folder_.path()).error().text(), "the crash log cannot be opened: Is a directory");
}

TEST_F(CrashLog, EachLogGetsAContainedFaultOrALineSaysWhyNot) {
    const std::string older = test_support::write_file(folder_ / "older.log", "kept\n");
    // `/dev/full` opens normally but refuses every write, so its failure appears when the record
    // is written. It stands in the middle to show that the logs on both sides still get theirs.
    for (const std::string& path : {older, std::string("/dev/full"), path_})
        ASSERT_TRUE(set_crash_log(path));

    // `remove(1)` gives the boot's turn something to send, so the engine's thread wakes the shell
    // and meets the exception there.
    shell_->throws_on_next_wake = true;
    boot_with("boot() { remove(1) }");
    EXPECT_THAT(finish(),
                testing::Contains("error: the engine thread failed: no waking | "
                                  "error: the panic was not written to the crash log: No space left on device"));
    EXPECT_THAT(content_of(path_), MatchesRegex(record("the engine thread failed: no waking")));
    EXPECT_THAT(content_of(older), MatchesRegex("kept\n" + record("the engine thread failed: no waking")));
}

TEST_F(CrashLog, RecordsWhatEndsTheProcessOnceAndPassesItOn) {
    // The child's own handlers exit with this status, so seeing it proves that the crash log
    // passed the signal on after writing.
    constexpr int handled = 42;
    // The page is mapped without any access, so writing to it faults, and `volatile` keeps the
    // write from being optimised away.
    const std::pair<void (*)(), std::string> endings[] = {
        {std::abort, "Aborted"},
        {[] { *static_cast<volatile char*>(::mmap(nullptr, 1, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) = 1; },
         "Segmentation fault"},
        {[] { throw std::runtime_error("uncaught"); }, "the program was terminated: uncaught"},
    };
    for (const auto& [end, description] : endings) {
        // Records are appended, so one left by the previous ending would spoil the match.
        std::filesystem::remove(path_);
        // `noexcept` turns the thrown exception into `std::terminate`; otherwise the death test
        // would catch it. Termination then leads to an abort, which must not add a second record.
        const auto crash = [this, end = end]() noexcept {
            for (const int signal : {SIGABRT, SIGSEGV})
                std::signal(signal, [](int) { ::_exit(handled); });
            if (set_crash_log(path_))
                end();
        };
        EXPECT_EXIT(crash(), testing::ExitedWithCode(handled), "");
        EXPECT_THAT(content_of(path_), MatchesRegex(record(description)));
    }
}

TEST_F(CrashLog, EachLogWrapsTheHandlersThatItFinds) {
    constexpr int theirs = 43;
    const std::string older = folder_ / "older.log";
    const std::pair<void (*)(), std::string> endings[] = {
        {std::abort, "Aborted"},
        {[] { throw std::runtime_error("uncaught"); }, "the program was terminated: uncaught"},
    };
    for (const auto& [end, description] : endings) {
        for (const std::string& path : {older, path_})
            std::filesystem::remove(path);
        const auto crash = [&, end = end]() noexcept {
            if (!set_crash_log(older))
                return;
            // Another library's handlers, installed over the first log's.
            std::signal(SIGABRT, [](int) { ::_exit(theirs); });
            // These handlers exit without calling the first log's handlers beneath them. The
            // record in `older` must therefore come from the handlers that the second
            // `set_crash_log` installs, which write to both logs.
            std::set_terminate([] { ::_exit(theirs); });
            if (set_crash_log(path_))
                end();
        };
        EXPECT_EXIT(crash(), testing::ExitedWithCode(theirs), "");
        EXPECT_THAT(content_of(path_), MatchesRegex(record(description))) << description;
        EXPECT_THAT(content_of(older), MatchesRegex(record(description))) << description;
    }
}

} // namespace
} // namespace ovrel::engine
