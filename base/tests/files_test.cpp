/*
 * Tests replacing and updating files on a real file system, through links, with restricted modes
 * and on paths that cannot be written. Each test works in its own scratch folder.
 */
#include "base/files.h"
#include "test_support/scratch.h"
#include "test_support/unprivileged.h"

#include <gtest/gtest.h>

namespace base {
namespace {

namespace fs = std::filesystem;
using test_support::content_of;
using test_support::write_file;

std::string with_mark(std::string_view old) {
    return std::string(old) + "!";
}

TEST(Files, ReplacingMakesFoldersFollowsLinksAndKeepsTheMode) {
    const test_support::ScratchFolder folder;
    // The link dangles at first: neither "deep" nor "real" exists until `replace_file` makes them.
    fs::create_symlink("deep/real", folder / "link");
    ASSERT_TRUE(replace_file(folder / "link", "first"));

    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder / "deep/real", mode);
    ASSERT_TRUE(update_file(folder / "link", with_mark));

    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(content_of(folder / "deep/real"), "first!");
    EXPECT_EQ(fs::status(folder / "deep/real").permissions(), mode);
    // A single entry shows that no temporary file is left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "deep"), {}), 1);
}

TEST(Files, AFileThatCannotBeReadOrWrittenStaysAsItIs) {
    const test_support::ScratchFolder folder;
    const fs::path file = write_file(folder / "file", "kept");
    // The first mode allows reading but not writing, the second writing but not reading; either
    // must make the update fail.
    for (const fs::perms mode : {fs::perms::owner_read, fs::perms::owner_write}) {
        fs::permissions(file, mode);
        // Without this, root would pass the permission checks and the update would succeed. It is
        // made after the mode is set and ends with each turn.
        const test_support::Unprivileged unprivileged;
        const auto outcome = update_file(file, with_mark);
        ASSERT_FALSE(outcome);
        EXPECT_EQ(outcome.error(), std::errc::permission_denied);
    }
    // The loop leaves the file write-only, so it has to be made readable before its content can be
    // compared.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(content_of(file), "kept");

    fs::create_symlink("circle", folder / "circle");
    for (const fs::path& path : {folder.path(), file / "below", folder / "circle", fs::path()})
        EXPECT_FALSE(replace_file(path, "new")) << path;
}

} // namespace
} // namespace base
