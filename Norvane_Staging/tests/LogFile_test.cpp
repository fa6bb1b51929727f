/*
 * Checks how LogFile rotates, shares, locks and recovers its files, using real files in a scratch
 * folder. Lines are made to an exact length, so that file sizes alone show where each one went.
 */
#include "shell/LogFile.h"
#include "test_support/scratch.h"
#include "test_support/unprivileged.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace shell {
namespace {

namespace fs = std::filesystem;
using test_support::content_of;

constexpr std::size_t limit = 2'097'152;
// The stamp and labels take 38 bytes, and the line feed makes 39.
constexpr std::size_t frameBytes = sizeof "2026-01-01T00:00:00.000Z [core] info: "; // the line feed for the NUL

// The length is that of the whole line: 152 bytes means 113 letters and the frame. It must be at
// least frameBytes, or the unsigned subtraction wraps around.
void writeLine(LogFile& log, std::size_t bytes) {
    log.writeLog("core", "info", std::string(bytes - frameBytes, 'x'));
}

// 2,097,000 + 152 is exactly the limit and still fits; one byte more moves the old content to the
// previous file. An empty file takes even a line that is over the limit, as rotating would gain
// nothing.
TEST(LogFile, TheLineThatWouldPassTheLimitStartsANewFile) {
    const struct {
        std::size_t before, line, current;
        bool rotates;
    } cases[] = {
        {2'097'000, 152, limit, false},
        {2'097'000, 153, 153, true},
        {0, limit + 1, limit + 1, false},
    };
    for (const auto& [before, line, current, rotates] : cases) {
        const test_support::ScratchFolder folder;
        test_support::write_file(folder / "ovrel.log", std::string(before, '-'));
        test_support::write_file(folder / "ovrel.previous.log", "old");
        LogFile log(folder.path());
        writeLine(log, line);
        log.flush();
        EXPECT_EQ(fs::file_size(folder / "ovrel.log"), current);
        // Without a rotation the previous file still holds the 3 bytes of "old".
        EXPECT_EQ(fs::file_size(folder / "ovrel.previous.log"), rotates ? before : 3);
    }
}

// The limit holds exactly 2048 lines of 1024 bytes. Of the 3000 written, 952 are left for the
// second file, too few for another rotation, which would lose the first.
TEST(LogFile, WritersThatShareTheFilesLoseNoLineAndRotateOnce) {
    const test_support::ScratchFolder folder;
    constexpr std::size_t linesEach = 1000;
    constexpr std::size_t lineBytes = 1024;
    {
        // Nothing calls flush, so the lines still waiting have to reach the files by the time this
        // block destroys the logs.
        LogFile logs[] = {LogFile(folder / "Logs"), LogFile(folder / "Logs"), LogFile(folder / "Logs")};
        for (std::size_t line = 0; line < linesEach; ++line)
            for (LogFile& log : logs)
                writeLine(log, lineBytes);
    }
    const std::string previous = content_of(folder / "Logs/ovrel.previous.log");
    EXPECT_EQ(previous.size(), limit);
    EXPECT_EQ(std::ranges::count(previous + content_of(folder / "Logs/ovrel.log"), '\n'), 3 * linesEach);
}

TEST(LogFile, ALockThatAnotherProcessKeepsHoldsUpNeitherTheLinesNorTheExit) {
    const test_support::ScratchFolder folder;
    const auto held = base::lock_folder(folder.path()); // as by an instance that was stopped while it wrote
    ASSERT_TRUE(held);
    LogFile log(folder.path());
    log.writeLog("shell", "warn", "kept");
    log.flush();
    EXPECT_THAT(content_of(folder / "ovrel.log"), testing::EndsWith("[shell] warn: kept\n"));
}

TEST(LogFile, ALineThatCannotBeWrittenIsDroppedAndTheNextTriesAgain) {
    const test_support::ScratchFolder folder;
    // Root may write whatever the permission bits say, so the test needs an ordinary user's
    // rights.
    const test_support::Unprivileged unprivileged;
    LogFile log(folder / "Logs");

    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
    log.writeLog("shell", "error", "lost");
    log.flush();
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
    log.writeLog("shell", "warn", "kept");
    log.flush();

    // The pattern has to match the entire content, which also proves that "lost" was not written
    // later.
    EXPECT_THAT(content_of(folder / "Logs/ovrel.log"),
                testing::MatchesRegex(R"([0-9]{4}-..-..T..:..:..\.[0-9]{3}Z \[shell\] warn: kept)"
                                      "\n"));
}

} // namespace
} // namespace shell
