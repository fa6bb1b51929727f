/*
 * Tests the requests that work on files and processes, comparing whole folder trees before and
 * after, so that a leftover or a lost file shows up as well as a wrong answer. Shell scripts build
 * the inputs in the scratch folder, then each request is started and awaited through the fixture.
 */
#include "CapabilityFixture.h"
#include "test_support/unprivileged.h"

#include <fmt/core.h>

#include <csignal>
#include <sstream>
#include <thread>

namespace shell {
namespace {

namespace fs = std::filesystem;
using test_support::content_of;
using Files = CapabilityFixture;
using Processes = CapabilityFixture;

// A small application with the things that copying and unpacking can get wrong: a setuid program,
// an empty folder, a name outside ASCII, a link that climbs but stays inside, and a link to
// nothing.
constexpr const char* makeApplication = R"(
    mkdir -p app/bin app/empty 'app/grüße'
    echo program > app/bin/run; chmod 4755 app/bin/run
    seq 5000 > 'app/grüße/numbers'
    ln -s ../bin/run 'app/grüße/up'; ln -s nowhere app/dangling
)";

TEST_F(Files, AFileIsReadAsBase64AndItsSignatureChecked) {
    // The DER form of an Ed25519 public key ends with its 32 raw bytes, which is what tail cuts
    // out. The key is in standard base64, the signature in the URL form without padding.
    run(R"(head -c 1000 /dev/urandom > file; base64 -w0 file > file.64; mkfifo pipe
           openssl genpkey -algorithm ed25519 -out key
           openssl pkey -in key -pubout -outform DER | tail -c 32 | base64 -w0 > public
           openssl pkeyutl -sign -rawin -inkey key -in file | basenc --base64url -w0 | tr -d = > signature)");
    const Json contents = await("readFileBase64", {{"path", "file"}});
    EXPECT_EQ(contents, content_of("file.64"));
    // A pipe without a writer would block the reader and /dev/zero has no end, so only a regular
    // file may be read.
    for (const char* path : {"missing", ".", "pipe", "/dev/zero"})
        EXPECT_EQ(await("readFileBase64", {{"path", path}}), nullptr) << path;

    Json payload = {{"contentsBase64", contents}, {"signatureBase64", content_of("signature")}};
    EXPECT_EQ(await("verifySignature", payload), false) << "without a key";
    updatePublicKey = content_of("public");
    EXPECT_EQ(await("verifySignature", payload), true);
    // Still valid base64, but of other contents, so it is the signature that fails and not the
    // decoding.
    payload["contentsBase64"] = "AAAA";
    EXPECT_EQ(await("verifySignature", payload), false);
}

TEST_F(Files, UnpackingKeepsRunBitsAndLinksButNoSetuidBit) {
    run(makeApplication + std::string("LC_ALL=C.UTF-8 zip -qry app.zip app"));
    // The name with umlauts has to survive although the process's locale is not UTF-8.
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(await("desktopUpdateUnzip", {{"archive", "app.zip"}, {"destination", "new/folder"}}), true);
    EXPECT_EQ(tree("new/folder/app"), tree("app"));
    // The mode was 4755: the run bits stay and the setuid bit goes.
    EXPECT_EQ(fs::status("new/folder/app/bin/run").permissions(), fs::perms(0755));

    // Into a folder that has things already, a link to the outside among them.
    run("mkdir -p used/app outside; touch used/app/kept; ln -s ../../outside used/app/bin");
    // The archive has a folder where used/app/bin is a link to the outside. The link has to be
    // replaced; if it were followed, the program would land in "outside".
    ASSERT_EQ(await("desktopUpdateUnzip", {{"archive", "app.zip"}, {"destination", "used"}}), true);
    // Gives the source the same extra file, so that equal trees mean "kept" survived the
    // unpacking.
    run("touch app/kept");
    EXPECT_EQ(tree("used/app"), tree("app"));
    EXPECT_TRUE(fs::is_empty("outside"));
}

TEST_F(Files, AnArchiveThatIsDamagedOrLeadsOutsideChangesNothing) {
    // The -0 option stores files uncompressed, so sed can change a number inside the archive and
    // leave its checksum wrong. Each Python archive starts with a harmless entry, which an
    // unpacker that checks entries only as it writes them would leave behind. The upper 16 bits of
    // external_attr hold the Unix mode, 0o120777 for a link, whose content is then its target.
    run(makeApplication + std::string(R"(mkdir bad; zip -qry0 whole.zip app
head -c -30 whole.zip > bad/truncated; sed s/4999/4998/ whole.zip > bad/corrupt; echo text > bad/text
python3 - <<'END'
import os, zipfile
for name, entries in {
    "climbing": ["a/../../escaped"], "absolute": [os.getcwd() + "/escaped"],
    "absolute link": ["a -> /etc"], "climbing link": ["a/b -> ../.."], "link behind dots": ["./././a -> .."],
    "chain of links": ["a -> .", "b -> a/.."], "link under a link": ["a -> .", "a/b -> .."],
    "file through a link": ["a -> harmless", "a"],
}.items():
    with zipfile.ZipFile("bad/" + name, "w") as archive:
        for entry in ["harmless", *entries]:
            path, _, target = entry.partition(" -> ")
            info = zipfile.ZipInfo(path)
            info.external_attr = (0o120777 if target else 0o100644) << 16
            archive.writestr(info, target)
END)"));
    const auto before = tree();
    for (const auto& [archive, content] : tree("bad")) {
        EXPECT_EQ(await("desktopUpdateUnzip", {{"archive", "bad/" + archive}, {"destination", "new"}}), false)
            << archive;
        // From "new", the path a/../../escaped leads to the scratch folder itself, so an escape
        // would show in this tree.
        ASSERT_TRUE(tree() == before) << archive;
    }
}

TEST_F(Files, CopyingReplacesTheTargetAndRemovingFollowsNoLink) {
    run(makeApplication + std::string("mkdir copy; touch copy/stale; ln -s app link"));
    const auto application = tree("app");
    EXPECT_EQ(await("desktopUpdateCopy", {{"from", "app"}, {"to", "copy"}}), true);
    EXPECT_EQ(tree("copy"), application);

    const auto before = tree();
    // In order: no source, the source itself under another spelling, a target inside the source by
    // way of a link, a target that contains the source, and a target whose parent is missing.
    // Clearing the target first would destroy the source in the second and fourth.
    for (const auto& [from, to] : {std::pair{"missing", "copy"},
                                   {"app", "./app/"},
                                   {"app", "link/bin"},
                                   {"app/bin", "app"},
                                   {"app", "no/folder"}})
        EXPECT_EQ(await("desktopUpdateCopy", {{"from", from}, {"to", to}}), false) << from << " to " << to;
    EXPECT_TRUE(tree() == before);

    // For the link only the link itself may go, which the last comparison confirms. A path that is
    // already missing counts as removed.
    for (const char* path : {"copy", "link", "missing"}) {
        EXPECT_EQ(await("desktopUpdateRemove", {{"path", path}}), true);
        EXPECT_FALSE(fs::exists(path));
    }
    EXPECT_EQ(tree("app"), application);
}

TEST_F(Files, ReplacingLeavesOnlyTheNewApplication) {
    // Shared memory is a file system of its own, with which nothing can be exchanged.
    const fs::path distant = "/dev/shm" / folder.path().filename();
    for (const fs::path& replacement : {folder / "app.update", distant}) {
        // The app.old folder plays the leftover of an earlier replacement, and must neither get in
        // the way nor remain.
        run(fmt::format("rm -rf app; mkdir app app.old '{0}'; touch app/old app.old/older '{0}/new'",
                        replacement.c_str()));
        EXPECT_EQ(await("desktopUpdateReplace", {{"replacement", replacement}, {"installed", "app/"}}), true);
        EXPECT_EQ(tree(), (decltype(tree()){{"app", ""}, {"app/new", ""}}));
        // The count of 0 means the replacement had already gone. The tree above cannot show this
        // for the one in shared memory.
        EXPECT_EQ(fs::remove_all(replacement), 0);
    }
}

TEST_F(Files, ReplacingLeavesNoMomentWithoutAnApplication) {
    fs::create_directory("app");
    // Looks for the application without pause during all 200 rounds. Moving the old one away
    // before moving the new one in would leave a gap for it to find. The thread is stopped and
    // joined when the test returns.
    const std::jthread user([](const std::stop_token& stop) {
        while (!stop.stop_requested())
            ASSERT_TRUE(fs::exists("app"));
    });
    for (int round = 0; round < 200; ++round) {
        fs::create_directory("new");
        ASSERT_EQ(await("desktopUpdateReplace", {{"replacement", "new"}, {"installed", "app"}}), true);
    }
}

TEST_F(Files, AReplacementThatFailsLosesNothing) {
    // "lone" is not installed, only its .old folder is there, and that may not be cleared away
    // when the replacement fails. In a folder with mode 555 nothing can be renamed, added or
    // removed.
    run("mkdir app new lone.old locked locked/new; touch app/a new/b lone.old/c locked/new/d; chmod 555 locked");
    const auto before = tree();
    {
        // Permission bits do not hold root back, so the locked cases need an ordinary user's
        // rights.
        const test_support::Unprivileged unprivileged;
        // The last two pairs fail on either side of the exchange: first the replacement cannot
        // leave the locked folder, then the installed one cannot be changed there.
        for (const auto& [replacement, installed] : {std::pair{"missing", "app"},
                                                     {"new", "lone"},
                                                     {"app", "app"},
                                                     {"app/a", "app"},
                                                     {"locked/new", "app"},
                                                     {"new", "locked/new"}}) {
            EXPECT_EQ(await("desktopUpdateReplace", {{"replacement", replacement}, {"installed", installed}}), false);
            EXPECT_EQ(tree(), before) << replacement << " for " << installed;
        }
    }
    // Makes the folder writable again, so that its contents can be deleted with the scratch
    // folder.
    run("chmod 755 locked");
}

Json script(const std::string& text) {
    return {{"binary", "/bin/sh"}, {"args", {"-c", text}}};
}

TEST_F(Processes, RunningAnswersTheStatusWhichASignalNeverMakesZero) {
    // A script without a "#!" line: the kernel refuses to run it, and the expected -1 shows that
    // no shell steps in.
    run("echo 'exit 0' > text; chmod +x text");
    // Ignored signals stay ignored across exec, so a child that inherited this would survive its
    // own SIGPIPE and exit with 0. With SIGCHLD ignored the system collects children by itself and
    // their status is lost. The answers below have to be right in spite of both.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGCHLD, SIG_IGN);
    // A signal answers its own number, and -1 means that nothing was run. "$#" counts 3 because
    // arguments pass through unsplit, even the empty one. The number 1 does not become the text
    // "1", or test would find both sides equal and answer 0. A bare "true" is not looked up in
    // PATH, and a text with a NUL inside is refused instead of being cut to "exit 0".
    const std::pair<Json, int> cases[] = {
        {script("exit 0"), 0},
        {script("exit 3"), 3},
        {script("kill -KILL $$"), SIGKILL},
        {script("kill -PIPE $$"), SIGPIPE},
        {script("[ /proc/$$/fd/1 -ef /dev/null -a /proc/$$/fd/2 -ef /dev/null ]"), 0},
        {{{"binary", "/bin/sh"}, {"args", {"-c", "exit $#", "name", "a b", "", "$HOME; *"}}}, 3},
        {{{"binary", "/usr/bin/test"}, {"args", {"1", "=", 1}}}, 1},
        {{{"binary", "missing"}}, -1},
        {{{"binary", "true"}}, -1},
        {{{"binary", "text"}}, -1},
        {script(std::string("exit 0\0; exit 1", 15)), -1},
    };
    for (const auto& [payload, status] : cases)
        EXPECT_EQ(await("desktopUpdateRun", payload), status) << payload;
}

TEST_F(Processes, WaitingEndsWithAProcessThatIsNotOurChild) {
    // Its parent never collects it, and outlives it.
    run("mkfifo first second");
    // The shell writes its own number and that of the cat it left in the background, then becomes
    // the second cat under the same number. That program never waits for children, so the first
    // cat, once ended, remains as a zombie that kill(pid, 0) still finds. Waiting has to count it
    // as ended all the same.
    ASSERT_EQ(await("desktopUpdateSpawn", script("cat first & echo $$ $! > ids; exec cat second")), true);
    // The line feed comes last, so both numbers are complete once it is there.
    ASSERT_TRUE(runUntil([] { return content_of("ids").ends_with('\n'); }));
    pid_t child = 0;
    pid_t stranger = 0;
    std::istringstream(content_of("ids")) >> child >> stranger;

    const auto waiting = start("desktopUpdateWaitForPid", {{"pid", stranger}});
    // To kill, 0 and -1 mean groups of processes, not one. Adding 2^32 would give the stranger's
    // own number again if it were cut to 32 bits, and the half would if it were rounded down.
    for (const Json& id : {Json(0), Json(-1), Json(stranger + 0.5), Json(stranger + 0x1p32), Json("1")})
        EXPECT_EQ(await("desktopUpdateWaitForPid", {{"pid", id}}), false) << id;
    EXPECT_FALSE(isAnswered(waiting));
    // Opening the pipe for writing and closing it at once gives the waiting cat its end of file,
    // so it exits.
    run(": > first");
    EXPECT_EQ(answerTo(waiting), true);

    run(": > second");
    // An ended child that nobody collects would still be found by kill, so a failure here means it
    // was collected.
    EXPECT_TRUE(runUntil([&] { return ::kill(child, 0) != 0; })) << "a spawned process is collected";
    // A number that no longer belongs to a process answers true at once, like one whose process
    // has just ended.
    EXPECT_EQ(await("desktopUpdateWaitForPid", {{"pid", child}}), true);
}

} // namespace
} // namespace shell
