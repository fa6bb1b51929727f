/*
 * Tests where the user folders lie, and that preferences survive concurrent writers and a damaged
 * file. They use the process's real environment and files, and the variables set in the first test
 * stay set for later ones.
 */
#include "os/preferences.h"
#include "os/user_folders.h"
#include "test_support/scratch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace os {
namespace {

TEST(UserFolders, OnlyAnAbsoluteVariableMovesAFolderOutOfTheHome) {
    const std::filesystem::path home = std::getenv("HOME");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    ::setenv("XDG_CACHE_HOME", (home / "elsewhere").c_str(), 1);

    // The last part is the test program's own name, used when there is no bundle identifier.
    EXPECT_EQ(applicationFolder(UserFolder::ApplicationSupport), home / ".local/share/os_tests");
    EXPECT_EQ(applicationFolder(UserFolder::Caches), home / "elsewhere/os_tests");
    EXPECT_EQ(applicationFolder(UserFolder::Preferences), home / ".config/os_tests");
}

TEST(Preferences, WritersKeepEachOthersKeys) {
    constexpr int keys = 8;
    {
        // The vector's end joins every thread, so all writes are over before the first key is
        // read.
        std::vector<std::jthread> writers;
        for (int key = 0; key < keys; ++key)
            writers.emplace_back([key] { EXPECT_TRUE(setPreference(std::to_string(key), "set")); });
    }
    for (int key = 0; key < keys; ++key)
        EXPECT_EQ(preference(std::to_string(key)), "set") << key;
}

TEST(Preferences, ADamagedFileIsSetAsideBeforeItIsWrittenOver) {
    const auto folder = applicationFolder(UserFolder::Preferences).value();
    // The comma before the closing brace makes this invalid JSON, so even the intact-looking key
    // must read as none.
    test_support::write_file(folder / "preferences.json", R"({"old": "value",})");
    EXPECT_EQ(preference("old"), std::nullopt);

    ASSERT_TRUE(setPreference("new", "value"));
    EXPECT_EQ(preference("new"), "value");
    EXPECT_EQ(test_support::content_of(folder / "preferences.json.damaged"), R"({"old": "value",})");
}

} // namespace
} // namespace os
