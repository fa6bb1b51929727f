#include "CapabilityFixture.h"
#include "test_support/unprivileged.h"

#include <QClipboard>

#include <unistd.h>

#include <ctime>

namespace shell {
namespace {

namespace fs = std::filesystem;
using Bridge = CapabilityFixture;
using Synchronous = CapabilityFixture;
using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST_F(Bridge, TheNameDecidesTheModeAndUnknownOnesAreWarnedOf) {
    EXPECT_EQ(call("lastRunCrashed", {{"id", 1}}), false);
    EXPECT_EQ(call("delay", {{"milliseconds", 10}}), nullptr);
    EXPECT_EQ(call("delay", {{"id", "1"}}), nullptr);
    EXPECT_EQ(await("Delay"), nullptr);
    EXPECT_EQ(takeLog(), "[shell] warn: unknown capability delay\n"
                         "[shell] warn: unknown capability delay\n"
                         "[shell] warn: unknown async capability Delay\n");

    call("cacheDir", {{"id", 9'007'199'254'740'993U}});
    call("delay", {{"id", 7.9}, {"payload", {1, 2}}});
    EXPECT_EQ(answerTo(9'007'199'254'740'993U), std::getenv("HOME") + std::string("/.cache/unknown-bundle"));
    EXPECT_EQ(answerTo(7), true);
}

TEST_F(Bridge, AnAnswerThatIsNotUTF8IsNull) {
    ::setenv("XDG_CACHE_HOME", (folder / "caf\xe9").c_str(), 1);
    EXPECT_EQ(await("cacheDir"), nullptr);
}

TEST_F(Bridge, APayloadOfTheWrongShapeHasOnlyDefaults) {
    for (const char* payload : {"", "null", "[\"x\"]", "{\"bundle\":", "{\"bundle\":7}", "{\"bundle\":\"\xFF\"}"})
        EXPECT_EQ(capabilities.capability("desktopUpdateBinary", payload), "\"/Contents/MacOS/app\"") << payload;

    run("touch kept");
    const auto before = tree();
    const std::pair<const char*, Json> answers[] = {
        {"fetchText", nullptr},       {"desktopUpdateDownload", false},   {"readFileBase64", nullptr},
        {"verifySignature", false},   {"desktopUpdateUnzip", false},      {"desktopUpdateRemove", true},
        {"desktopUpdateCopy", false}, {"desktopUpdateReplace", false},    {"desktopUpdateSpawn", false},
        {"desktopUpdateRun", -1},     {"desktopUpdateWaitForPid", false}, {"httpRequest", nullptr},
    };
    const Json cutPath = std::string("kept\0/other", 11);
    for (const Json& payload :
         {Json("kept"), Json{{"path", cutPath}, {"from", "kept"}, {"replacement", "kept"}, {"to", 1}}})
        for (const auto& [name, answer] : answers)
            EXPECT_EQ(await(name, payload), answer) << name;
    EXPECT_EQ(tree(), before);
}

TEST_F(Bridge, RequestsOverlapAndNoDelayEndsEarly) {
    const auto began = std::chrono::steady_clock::now();
    const auto endless = start("delay", {{"milliseconds", 1e300}});
    const auto beyondAnInt = start("delay", {{"milliseconds", 4'294'967'297}});
    EXPECT_EQ(await("delay", {{"milliseconds", -5}}), true);
    EXPECT_EQ(await("delay", {{"milliseconds", 100.5}}), true);
    EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(100));
    EXPECT_FALSE(isAnswered(endless) || isAnswered(beyondAnInt));
}

TEST_F(Synchronous, ABareProgramTellsOfItselfButNamesNothingToReplace) {
    EXPECT_EQ(call("desktopUpdateInstalledPayload"), nullptr);
    EXPECT_EQ(call("appVersion"), "0.0.0.0");
    EXPECT_EQ(call("desktopUpdatePayload", {{"unpacked", "a/../b/"}}), "a/../b//app.app");
    EXPECT_EQ(call("processId"), ::getpid());

    const std::time_t before = std::time(nullptr);
    const Json time = call("unixTime");
    ASSERT_TRUE(time.is_number_integer());
    EXPECT_THAT(time.get<std::time_t>(), AllOf(Ge(before), Le(std::time(nullptr) + 1))); // time() lags by a tick
}

TEST_F(Synchronous, AnEmptyPreferenceIsNotAMissingOne) {
    const Json key = {{"key", "a/b"}};
    for (const Json& value : {Json("line\n\"é\""), Json(7), Json(""), Json()}) {
        EXPECT_EQ(call("keyValueSet", {{"key", "a/b"}, {"value", value}}), nullptr);
        EXPECT_EQ(call("keyValueGet", key), value.is_string() ? value : Json());
    }
}

TEST_F(Synchronous, TheClipboardTakesTheText) {
    EXPECT_EQ(call("clipboardSet", {{"text", "<b>grüße</b>"}}), true);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "<b>grüße</b>");
}

TEST_F(Synchronous, TuningReachesTheFileAndComesBackInTheTuner) {
    ::setenv("NORVANE_TUNING_FILE", "settings.json", 1);
    ::setenv("NORVANE_RESTART_FILE", "restart", 1);

    EXPECT_EQ(call("norvanePreset", {{"name", "Ice age"}}), nullptr);
    EXPECT_EQ(call("norvaneTuner")["preset"], "Ice age");
    EXPECT_EQ(call("norvaneTune", {{"stage", "world"}, {"name", "land share"}, {"value", 0.41}}), nullptr);
    EXPECT_EQ(call("norvaneRestart"), nullptr);
    EXPECT_TRUE(fs::exists("restart"));

    const Json tuner = call("norvaneTuner");
    EXPECT_EQ(tuner["presets"], Json({"Archipelago", "Earth now", "Hothouse", "Ice age", "Pangaea"}));
    EXPECT_THAT(tuner["knobs"], testing::Contains(Json::parse(R"({"stage": "world", "name": "land share",
        "kind": "number", "unit": "", "value": 0.41, "least": 0.02, "most": 0.9, "setting": false})")));
}

TEST_F(Synchronous, WhatCannotBeStoredIsReported) {
    ::setenv("XDG_CONFIG_HOME", (folder / "locked").c_str(), 1);
    ::setenv("NORVANE_TUNING_FILE", "locked/settings.json", 1);
    ::setenv("NORVANE_RESTART_FILE", "locked/restart", 1);
    run("mkdir -m 555 locked");
    const test_support::Unprivileged unprivileged;

    for (const char* name : {"norvaneTune", "norvanePreset", "norvaneRestart", "keyValueSet"}) {
        EXPECT_EQ(call(name, {{"name", "Ice age"}}), name == std::string("keyValueSet") ? Json() : Json(false));
        EXPECT_THAT(takeLog(), testing::MatchesRegex(R"(\[shell\] error: the .*: Permission denied.*)")) << name;
    }
    EXPECT_TRUE(fs::is_empty("locked"));
}

TEST_F(Synchronous, ABundlesVersionComesFromEitherKindOfPropertyList) {
    run(R"(python3 - <<'END'
import os, plistlib
both = {"CFBundleShortVersionString": "1.2.3", "CFBundleVersion": "45", "Other": {"CFBundleVersion": "9"}}
binary = plistlib.dumps(both, fmt=plistlib.FMT_BINARY)
doubling = []
for _ in range(60):
    doubling = [doubling, doubling]
for name, content in {
    "shared": plistlib.dumps({**both, "A": doubling, "CFBundleVersion": "é"}, fmt=plistlib.FMT_BINARY),
    "deep": b"<plist><dict><key>A</key>" + b"<array>" * 200000 + b"</array>" * 200000 + b"</dict></plist>",
    "xml": plistlib.dumps(both), "binary": binary, "marked": b"\xef\xbb\xbf" + plistlib.dumps(both),
    "number": plistlib.dumps({**both, "CFBundleVersion": 45}), "neither": plistlib.dumps({}),
    "list": plistlib.dumps([both]), "cut": binary[:-9], "empty": b"",
}.items():
    os.makedirs(name + "/Contents")
    with open(name + "/Contents/Info.plist", "wb") as file:
        file.write(content)
END
mkdir -p pipe/Contents; mkfifo pipe/Contents/Info.plist)");
    const std::pair<const char*, Json> cases[] = {
        {"xml", "1.2.3.45"},    {"binary", "1.2.3.45"}, {"marked", "1.2.3.45"}, {"number", "1.2.3.0"},
        {"neither", "0.0.0.0"}, {"list", nullptr},      {"cut", nullptr},       {"empty", nullptr},
        {"pipe", nullptr},      {"missing", nullptr},   {"shared", "1.2.3.é"},  {"deep", "0.0.0.0"},
    };
    for (const auto& [bundle, version] : cases)
        EXPECT_EQ(call("desktopUpdateBundleVersion", {{"bundle", bundle}}), version) << bundle;
}

} // namespace
} // namespace shell
