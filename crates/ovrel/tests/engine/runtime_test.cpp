/*
 * These tests run short scripts on the engine and check what reaches the shell. A fixture call
 * boots a script, events queue turns for it, and finish() waits for those turns and returns the
 * shell's calls as texts, so one list shows both content and order. Lines logged during a boot
 * come back in its BootReport and not through finish(). Each finish() also empties the record,
 * which lets a test boot several scripts in a row.
 */
#include "base/utf8.h"
#include "scripted_host.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace ovrel::engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;

using Runtime = ScriptedHost;

// The script asks, renders and logs in mixed order. Only __capability reaches the shell while the
// script still runs, because its answer is needed at once; the rest is held back until the turn
// ends.
TEST_F(Runtime, ATurnLeavesAsCommandsThenRequestsThenLinesBehindItsSynchronousRequests) {
    // The one-minute timer and the promises around it still belong to this turn, so remove(2)
    // joins remove(1) and the commit counts 2.
    boot_with(R"(sendEvent() {
        console.log("first");
        const ids = [__startCapability("a", '{ "b": 1, "a": [2.5] }'), __startCapability("b", "no JSON")];
        remove(1);
        console.warn(ids, __capability("now", "{}"));
        Promise.resolve().then(() => setTimeout(() => Promise.resolve(2).then(remove), 60000));
    })");
    send_event(1, "press");
    // A payload that parses as JSON goes out as JSON, here with its keys sorted, and other text
    // goes out as a JSON string.
    EXPECT_THAT(finish(), ElementsAre("ask now {}", "commit 2", R"(ask a {"id":1,"payload":{"a":[2.5],"b":1}})",
                                      R"(ask b {"id":2,"payload":"no JSON"})", "info: first | warn: 1,2 now!"));
    EXPECT_EQ(shell_->wakes, 2);
}

TEST_F(Runtime, MessagesReachTheScriptInOrderAndASilentTurnWakesNobody) {
    // The bundle is strict code, so typeof this is "undefined" only if the handlers are called as
    // plain functions and not as methods of ovrel.
    boot_bundle(R"(
        function tell(...given) { if (given[0]) console.log(typeof this, JSON.stringify(given)) }
        globalThis.ovrel = {boot() {}, sendEvent: tell, resolveCapability: tell})");
    send_event(7, "press");
    send_event(0, "silent");
    capability_event(3, "true");
    // 2^40 does not fit in 32 bits, so this shows that ids arrive whole. The empty value must stay
    // "" and not become null, which stands for an event without a value.
    send_event_value(1ULL << 40, "change", "");
    EXPECT_THAT(finish(), ElementsAre(R"(info: undefined [7,"press",null])", R"(info: undefined [3,"true"])",
                                      R"(info: undefined [1099511627776,"change",""])"));
    // Four messages give three wakes: with id 0 the script logs nothing, so that turn has nothing
    // to announce.
    EXPECT_EQ(shell_->wakes, 3);
}

TEST_F(Runtime, ABootFailsWithOneLineAndStillSettlesAndRenders) {
    // The parentheses make a result such as {ok: false} an object literal; without them the braces
    // would be read as a function body.
    const auto returning = [](const std::string& result) { return "var ovrel = {boot: () => (" + result + ")}"; };
    const std::pair<std::string, std::string> cases[] = {
        {"throw new RangeError('early')", "RangeError: early"},
        {"", "TypeError: the bundle defines no ovrel object"},
        {"var ovrel = 'text'", "TypeError: the bundle defines no ovrel object"},
        {"var ovrel = {boot: {}}", "TypeError: ovrel.boot is not callable"},
        {"var ovrel = {get boot() { throw 'getter' }}", "getter"},
        {"var ovrel = {boot() { throw 7 }}", "7"},
        {returning("{ok: false, error: {message: ' the core failed to render\\n'}}"),
         "Error: the core failed to render"},
        {returning("{ok: false, error: {message: 1, toString: () => 'whole'}}"), "Error: whole"},
        {returning("{ok: false, error: ' '}"), "Error"},
        {returning("{ok: false, error: '\\u00a0\\ufeff\\u2028 late\\u3000\\u2029'}"), "Error: late"},
        {returning("{ok: false}"), "Error: undefined"},
        {returning("{ok: false, error: {toString() { throw 'no text' }}}"), "no text"},
        {returning("{get ok() { throw 'no verdict' }}"), "no verdict"},
        {returning("setTimeout(() => { throw 'timer' })"), "timer"},
    };
    for (const auto& [bundle, error] : cases) {
        // The timer is set before the bundle fails, so the "commit 1" below proves that tasks
        // still run and render after the failure.
        const BootReport report = boot_bundle("setTimeout(() => remove(1));" + bundle);
        EXPECT_TRUE(report.failed) << bundle;
        EXPECT_THAT(texts_of(report.logs), ElementsAre("error: " + error));
        EXPECT_THAT(finish(), ElementsAre("commit 1")) << bundle;
    }
    // A syntax error stops the whole text from running, the timer in front included, so this case
    // stands apart from the table.
    EXPECT_THAT(texts_of(boot_bundle("}").logs), ElementsAre(StartsWith("error: SyntaxError: ")));
    // Only a result whose ok is exactly false fails a boot; 0, a missing ok and results that are
    // no objects pass.
    for (const char* result : {"{ok: 0}", "{}", "false", "null"})
        EXPECT_FALSE(boot_bundle(returning(result)).failed) << result;
}

TEST_F(Runtime, ErrorsEndOnlyTheirOwnCallEvenAfterAFailedBoot) {
    // The later boot: null overrides the default boot of boot_with, which fails the boot. The
    // script can delete ovrel because it was assigned to globalThis; a var could not be deleted.
    ASSERT_TRUE(
        boot_with("boot: null, sendEvent(id) { setTimeout(() => remove(id)); delete globalThis.ovrel; throw id }")
            .failed);
    capability_event(1, "null");
    send_event(5, "press");
    send_event(6, "press");
    // The second event still renders what its timer removes although it throws, and the third
    // finds no ovrel object left.
    EXPECT_THAT(finish(), ElementsAre("error: TypeError: ovrel.resolveCapability is not callable", "commit 1",
                                      "error: 5", "error: TypeError: the bundle defines no ovrel object"));
}

TEST_F(Runtime, TasksGetElevenRoundsToSettleAndGoOnInTheNextTurn) {
    // Each round renders one command, and has a timer whose promise job sets the timer of the next.
    const BootReport report = boot_with(R"(
        boot() {
            const flush = __flushTasks;
            __flushTasks = () => { remove(1); return flush() };
            const step = left => left > 0 && setTimeout(() => Promise.resolve(left - 1).then(step));
            step(13);
        },
        sendEvent() {})");
    EXPECT_TRUE(report.failed);
    EXPECT_THAT(texts_of(report.logs), ElementsAre("error: Error: the tasks did not settle"));
    send_event(1, "press");
    // Of the 13 timers, 11 fire during the boot. The next turn fires the remaining 2 and needs a
    // third round to find nothing left, hence 3 commands.
    EXPECT_THAT(finish(), ElementsAre("commit 11", "commit 3"));

    // None of these counts as a sign of more work. If '5' were read as a number, the rounds would
    // run out and the boot would fail.
    for (const char* flush : {"undefined", "() => 0.9", "() => NaN", "() => -1", "() => '5'"})
        EXPECT_FALSE(boot_with("boot() { __flushTasks = "s + flush + "}").failed) << flush;
}

TEST_F(Runtime, NativesReadTheirArgumentsAsText) {
    ::setenv("OVREL_LOG_LEVEL", "debug", 1);
    // A level that is unknown, missing or not a string falls back to info. An exception from
    // toString passes through the native to the script's own catch. A symbol gives an empty name,
    // and a missing payload reads as "undefined".
    const BootReport report = boot_with(R"(boot() {
        log("", {}, 2);
        __consoleLog("warn");
        __consoleLog("loud", "a", 1);
        __consoleLog({toString: () => "error"}, __artifactHost, __commit.length);
        __consoleLog();
        __commit('{"op":"remove"}');
        for (const native of [log, __commit, text => __consoleLog("trace", text)])
            try { native({toString() { throw "back" }}) } catch (error) { console.error(error) }
        __capability(Symbol());
    })");
    EXPECT_THAT(texts_of(report.logs),
                ElementsAre("debug:  [object Object] 2", "warn: ", "info: a 1", "info: updates.invalid 1",
                            "info: ", StartsWith(R"(debug: bad command {"op":"remove"}: )"), "error: back",
                            "error: back", "error: back"));
    EXPECT_THAT(finish(), ElementsAre("ask  undefined"));
}

TEST_F(Runtime, ABadCommandIsToldInWholeCharacters) {
    ::setenv("OVREL_LOG_LEVEL", "debug", 1);
    // The é takes two bytes and is where parsing fails, so a message that quoted a single byte
    // there would not be valid UTF-8.
    const BootReport report = boot_with(R"(boot() { __commit('{"op":é}') })");
    ::unsetenv("OVREL_LOG_LEVEL");
    ASSERT_EQ(report.logs.size(), 1U);
    EXPECT_THAT(report.logs[0].message, StartsWith(R"(bad command {"op":é}: )"));
    EXPECT_TRUE(base::is_utf8(report.logs[0].message)) << report.logs[0].message;
}

TEST_F(Runtime, AwkwardTextCrossesWholeAndABadCommandCostsOnlyItself) {
    // The answer holds a NUL, a lead byte without its continuation, and a dash; the s suffix keeps
    // the NUL from ending the string.
    shell_->answer = [](auto&&) { return "\0\xc3-"s; };
    boot_with(R"(sendEvent(id, event, value) {
        const text = value + "\ud83d" + __capability("echo", value + "\ude00");
        remove(1);
        __commit("{");
        __commit(JSON.stringify({op: "attribute", id, name: event, value: text}));
        __startCapability("later", JSON.stringify([text]));
        console.log(text);
    })");
    send_event_value(2, "😀", "a\0😀\xff"s);

    // The value's stray byte and the lone surrogate become one U+FFFD each, then come the answer's
    // NUL, its broken byte as a third U+FFFD, and the dash.
    const std::string text = "a\0😀\ufffd\ufffd\0\ufffd-"s;
    // Of three commits the unparsable "{" is dropped, which leaves 2. It adds no line, because the
    // log level is unset here.
    EXPECT_THAT(finish(), ElementsAre("ask echo a\0😀\ufffd\ufffd"s, "commit 2",
                                      R"(ask later {"id":1,"payload":["a\u0000😀��\u0000�-"]})", "info: " + text));
    EXPECT_EQ(shell_->commands, (std::vector<RenderCommand>{Remove{1}, Attribute{2, "😀", text}}));
}

} // namespace
} // namespace ovrel::engine
