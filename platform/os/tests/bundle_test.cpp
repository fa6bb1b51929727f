/*
 * Checks on a scratch folder how a bundle is recognised from a program's path, and that resource
 * lookup stays within the bundle's resources. Both tests write a small property list first, as a
 * bundle needs one to be accepted.
 */
#include "os/bundle.h"
#include "test_support/scratch.h"

#include <gtest/gtest.h>

namespace os {
namespace {

using test_support::write_file;

constexpr const char* information = "<plist><dict><key>CFBundleIdentifier</key><string>app.one</string></dict></plist>";

TEST(Bundle, AProgramIsInABundleOnlyWhereTheLayoutAndThePropertyListSaySo) {
    const test_support::ScratchFolder folder;
    write_file(folder / "One.app/Contents/Info.plist", information);
    write_file(folder / "Damaged.app/Contents/Info.plist", "<plist><dict>");

    const Bundle bundle = Bundle::around(folder / "One.app/Contents/MacOS/One");
    EXPECT_EQ(bundle.path(), folder / "One.app");
    EXPECT_EQ(bundle.identifier(), "app.one");

    // The first three break the layout, each in its own way, beside a good property list. The last
    // two keep the layout, but their list is damaged or absent.
    for (const char* program : {"One.app/Contents/bin/One", "One.app/Other/MacOS/One", "One.app/One",
                                "Damaged.app/Contents/MacOS/One", "Missing.app/Contents/MacOS/One"}) {
        const Bundle bare = Bundle::around(folder / program);
        EXPECT_EQ(bare.path(), std::nullopt) << program;
        EXPECT_EQ(bare.identifier(), std::nullopt) << program;
    }
}

TEST(Bundle, AResourceNameReachesNothingElse) {
    const test_support::ScratchFolder folder;
    write_file(folder / "One.app/Contents/Info.plist", information);
    const auto notes = write_file(folder / "One.app/Contents/Resources/Notes.rtf", "");
    const Bundle bundle = Bundle::open(folder / "One.app").value();

    EXPECT_EQ(bundle.resource("Notes", "rtf"), notes);
    EXPECT_EQ(bundle.resource("Missing", "rtf"), std::nullopt);
    // Info.plist does exist one level above Resources, so a name joined on unchecked would find
    // it.
    EXPECT_EQ(bundle.resource("../Info", "plist"), std::nullopt);
    // The length of 10 keeps the null byte in the name. Cut off there, the path would be that of
    // the existing Notes.rtf, whatever the extension.
    EXPECT_EQ(bundle.resource(std::string("Notes.rtf\0", 10), "svg"), std::nullopt);
}

} // namespace
} // namespace os
