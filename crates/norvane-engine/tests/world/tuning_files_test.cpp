/*
 * Exercises the reading and writing of the tuning file on a real file system: what a write keeps,
 * which content counts as empty, and what happens with pipes, missing permissions, rival processes
 * and a foreign locale. Most tests put content at the fixture's path, call the functions under
 * test and compare the bytes or values that result. Work that needs a second process is forked and
 * reports back through its exit status alone. Some tests change the process's environment or
 * locale.
 */
#include "norvane_engine/world/tuning_files.h"
#include "test_support/eventually.h"
#include "test_support/scratch.h"
#include "test_support/unprivileged.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdlib>

namespace norvane_engine::world::tuning {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test_support::content_of;
using test_support::write_file;

// Each test gets its own fixture and so its own folder. `folder` has to be declared before `path`,
// whose initializer uses it.
struct TuningFile : testing::Test {
    test_support::ScratchFolder folder;
    // The "settings" folder does not exist at first, so a write to this path also has to create
    // it.
    fs::path path = folder / "settings/tuning.json";
};

/// The process succeeds if `work` returns true.
pid_t in_another_process(const auto& work) {
    // The child works on a copy of the memory, so nothing it changes in variables reaches the
    // parent. It leaves through _exit, which skips destructors and exit handlers; otherwise it
    // could remove the scratch folder the parent still uses.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work() ? 0 : 1);
    return child;
}

int status_of(pid_t child) {
    // A failed wait leaves -1, which cannot be mistaken for the 0 of a successful child.
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

TEST_F(TuningFile, WritingAKnobKeepsEverythingElse) {
    write_file(path, R"( {"z": 1.50, "preset": "Ice age", "n": 7, "other": {"list": [true, 1e23], "none": {}}} )");
    ASSERT_TRUE(write_tuning(path, "a/whole", 3000));
    // JSON has no infinity, so the knob is written as null and is missing from the values read
    // back below.
    ASSERT_TRUE(write_tuning(path, "a/endless", INFINITY));
    EXPECT_EQ(content_of(path), R"({
  "a/endless": null,
  "a/whole": 3000.0,
  "n": 7,
  "other": {
    "list": [
      true,
      1e+23
    ],
    "none": {}
  },
  "preset": "Ice age",
  "z": 1.5
})");
    // Only numbers count as values: the null, the nested object and the preset's text are left
    // out.
    EXPECT_EQ(read_tuning(path).values, (Values{{"a/whole", 3000}, {"n", 7}, {"z", 1.5}}));
    EXPECT_EQ(read_tuning(path).preset, "Ice age");
}

TEST_F(TuningFile, ChoosingAPresetKeepsNothingElse) {
    ASSERT_TRUE(write_tuning(path, "a/b", 0.35));
    ASSERT_TRUE(choose_preset(path, "Pangaea"));
    EXPECT_EQ(content_of(path), "{\n  \"preset\": \"Pangaea\"\n}");
}

TEST_F(TuningFile, WhatIsNoObjectIsNoSchemaAndCountsAsEmpty) {
    // This is well-formed JSON, but nested 100,000 deep. It is refused whole, so even "a" does not
    // survive.
    const std::string deep = R"({"a": 1, "b": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    EXPECT_EQ(Schema::read(path).error(), "No such file or directory");
    // The s suffix keeps the length of the literals; without it the text that starts with a zero
    // byte would end there and be empty.
    for (const std::string& text : {""s, "\0\1\2\xff"s, "{\"a\xe9\": 1}"s, R"({"a": 1, "pre)"s, "[1]"s, deep}) {
        SCOPED_TRACE(text.substr(0, 20));
        write_file(path, text);
        EXPECT_FALSE(Schema::read(path));
        EXPECT_EQ(read_tuning(path).values, Values{});
        ASSERT_TRUE(write_tuning(path, "k", 0.35));
        EXPECT_EQ(content_of(path), "{\n  \"k\": 0.35\n}");
    }
}

TEST_F(TuningFile, APipeOrADeviceIsNotReadButADeviceIsStillWrittenTo) {
    const fs::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe without a writer normally blocks, and /dev/zero never ends, so an attempt to
    // read either to its end would hang the test.
    for (const fs::path& unread : {pipe, fs::path("/dev/zero")}) {
        SCOPED_TRACE(unread);
        EXPECT_EQ(read_tuning(unread).values, Values{});
        EXPECT_FALSE(Schema::read(unread));
    }
    EXPECT_TRUE(write_tuning("/dev/null", "k", 0.35));
}

TEST_F(TuningFile, OneThatCannotBeReadIsNotOverwritten) {
    write_file(path, R"({"a": 1})");
    fs::permissions(path, fs::perms::owner_write);
    {
        // Permission bits do not hold back a privileged user, so the rights are given up for this
        // block.
        const test_support::Unprivileged unprivileged;
        // Reading treats the file as empty, but writing must report the error: starting from empty
        // would replace "a" with "b" alone.
        EXPECT_EQ(write_tuning(path, "b", 2), base::fail(std::make_error_code(std::errc::permission_denied)));
        EXPECT_EQ(read_tuning(path).values, Values{});
    }
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_EQ(content_of(path), R"({"a": 1})");
}

TEST_F(TuningFile, TwoProcessesLoseNoneOfEachOthersKnobs) {
    constexpr int knobs_each = 40;
    const auto write_stage = [&](const char* stage) {
        return in_another_process([&] {
            bool written = true;
            for (int knob = 0; knob < knobs_each; ++knob)
                written &= write_tuning(path, key_of(stage, std::to_string(knob)), knob).has_value();
            return written;
        });
    };
    // The list is complete before the loop starts, so both children are running before the first
    // wait. Each adds 40 keys under its own stage, and a read and write that overlapped the
    // other's would leave fewer than 80.
    for (const pid_t writer : {write_stage("first"), write_stage("second")})
        EXPECT_EQ(status_of(writer), 0);
    EXPECT_EQ(read_tuning(path).values.size(), 2 * knobs_each);
}

TEST_F(TuningFile, AKilledWriterLeavesAWholeFileAndNoLock) {
    // The bulk makes every write long, so that the kill is likely to land in the middle of one.
    write_file(path, R"({"kept": 1, "bulk": ")" + std::string(200'000, 'x') + "\"}");
    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = in_another_process([&] {
            while (write_tuning(path, "round", round)) {
            }
            return false;
        });
        // A failed fork gives -1, and kill would take that as every process it may signal.
        ASSERT_GT(writer, 0);
        EXPECT_TRUE(test_support::eventually([&] { return Tuning{read_tuning(path).values}.of("round") == round; }));
        ::kill(writer, SIGKILL);
        EXPECT_TRUE(WIFSIGNALED(status_of(writer)));
        // All writes of a round store the same value, so the file must read the same whether the
        // last one was finished or cut off. The next round can write only if the dead process left
        // no lock.
        ASSERT_EQ(read_tuning(path).values, (Values{{"kept", 1}, {"round", round}}));
    }
}

TEST_F(TuningFile, ADecimalCommaChangesNothing) {
    // A locale of numbers alone builds in no time. The tool fails for the categories it lacks, but writes it anyway.
    write_file(folder / "source", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\nEND LC_NUMERIC\n");
    // The change of folder stays in the child. Its status tells only that a shell could be
    // started, not that the tool succeeded.
    ASSERT_EQ(status_of(in_another_process([&] {
                  fs::current_path(folder.path());
                  return std::system("localedef --quiet --force --inputfile ./source ./comma") != -1;
              })),
              0);
    ::setenv("LOCPATH", folder.path().c_str(), 1);
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "comma"));
    // Proves that the comma is in force; without it the checks below would pass for the wrong
    // reason.
    ASSERT_EQ(std::to_string(0.5), "0,500000");

    write_file(path, R"({"world/land share": 0.35})");
    EXPECT_TRUE(write_tuning(path, "world/continent size", 1234.5));
    EXPECT_EQ(content_of(path), "{\n  \"world/continent size\": 1234.5,\n  \"world/land share\": 0.35\n}");
    EXPECT_EQ(Tuning{read_tuning(path).values}.fingerprint(), "world/continent size=1234.5;world/land share=0.35;");
    EXPECT_EQ(Tuning::resolve(Schema::built(), "", {}).of("world/land share"), 0.29);
    // The locale belongs to the whole process, so later tests would inherit the comma.
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(TuningFile, TheEnvironmentNamesTheFiles) {
    EXPECT_EQ(TuningFiles::from_env().tuning, "ignored/norvane/tuning.json");
    ::setenv("NORVANE_TUNING_FILE", "", 1);
    ::setenv("NORVANE_TUNING_SCHEMA", "caf\xe9", 1);
    // An empty variable counts as set and gives an empty path, not the default.
    EXPECT_EQ(TuningFiles::from_env().tuning, "");
    EXPECT_EQ(TuningFiles::from_env().schema, "caf\xe9");

    ::setenv("NORVANE_RESTART_FILE", path.c_str(), 1);
    // Unlike a tuning write, asking for a restart does not create the folder.
    EXPECT_FALSE(ask_restart()) << "the folder is missing";
    write_file(path, "old");
    EXPECT_TRUE(ask_restart());
    EXPECT_EQ(fs::file_size(path), 0);
}

} // namespace
} // namespace norvane_engine::world::tuning
