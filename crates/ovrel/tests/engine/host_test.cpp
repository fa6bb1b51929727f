/*
 * Runs scripts against a recording shell to check how the engine's thread and its host work
 * together: who answers while boot and shutdown wait, what becomes of messages without a script,
 * how one boot takes over from another, and how faults are reported. `finish` returns the calls
 * that the shell recorded. Where a test needs the script's thread to have reached a certain point,
 * it waits for the shell's count of wakes.
 */
#include "scripted_host.h"
#include "test_support/eventually.h"

#include <gmock/gmock.h>
#include <pthread.h>

#include <cstdlib>
#include <thread>

namespace ovrel::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Host = ScriptedHost;

TEST_F(Host, BootAndShutdownAnswerTheScriptWhileTheyWaitForIt) {
    const BootReport report = boot_with(R"(
        boot() { console.log(__capability("early", 0)); __startCapability("delay", 1); remove(1) },
        sendEvent(id) { console.log(__capability("late", id)) })");
    EXPECT_FALSE(report.failed);
    EXPECT_THAT(texts_of(report.logs), ElementsAre("info: early!"));
    // The script asks for the delay before it removes the element, yet the commit comes first
    // because `Turn::end` puts it there. The exchange empties the list, so the last check sees the
    // calls of the shutdown alone.
    EXPECT_THAT(std::exchange(shell_->calls, {}),
                ElementsAre("ask early 0", "commit 1", R"(ask delay {"id":1,"payload":1})"));

    // Nothing drains after these events, so `shutdown` has to answer the questions of both, in the
    // order of sending.
    send_event(1, "press");
    send_event(2, "press");
    shutdown();
    EXPECT_THAT(shell_->calls, ElementsAre("ask late 1", "info: late!", "ask late 2", "info: late!"));
}

TEST_F(Host, MessagesWithoutAScriptAreDroppedWithALine) {
    send_event(1, "before any boot");
    drain();
    shutdown();
    boot_with("");
    // The line about the first event outlives the `drain` and `shutdown` before the boot, and
    // reaches the shell that the boot brings.
    EXPECT_THAT(finish(), ElementsAre("error: the engine has stopped, so an event was dropped"));

    send_event_value(1, "change", "1");
    capability_event(1, "null");
    // The shell stays in place after its script has ended, and each dropped message wakes it once.
    EXPECT_EQ(shell_->wakes, 2);
    EXPECT_THAT(finish(), ElementsAre("error: the engine has stopped, so an event was dropped",
                                      "error: the engine has stopped, so a capability answer was dropped"));
}

TEST_F(Host, ASecondBootStartsAfreshAndTakesOverWhatTheFirstScriptStillSends) {
    const std::string members = R"(
        boot() { globalThis.boots = (globalThis.boots ?? 0) + 1; console.log(boots, __startCapability("", 0)) },
        sendEvent(id) { console.log(__capability("old", id)) })";
    boot_with(members);
    send_event(1, "press");
    // The output of the boot gives the first wake, and the synchronous question of the event gives
    // the second.
    ASSERT_TRUE(test_support::eventually([&] { return shell_->wakes == 2; })); // the first script is now blocked

    // A weak reference is all that the test keeps, so its expiry shows that the engine has let go
    // of the first shell.
    const std::weak_ptr first = std::exchange(shell_, std::make_shared<RecordingShell>());
    // Both numbers are 1 again: the script's globals and the capability ids start afresh with the
    // boot.
    EXPECT_THAT(texts_of(boot_with(members).logs), ElementsAre("info: 1 1"));
    EXPECT_TRUE(test_support::eventually([&] {
        drain();
        return shell_->calls.size() == 3 && first.expired();
    }));
    // The two scripts run on threads of their own, so the order of their calls is left open.
    EXPECT_THAT(finish(), testing::UnorderedElementsAre("ask old 1", "info: old!", StartsWith("ask  {")));
}

TEST_F(Host, CallbacksMayCallBackInAndEventsMayComeFromAnyThread) {
    // Calling back in from a callback would deadlock if the engine held a lock that these
    // functions need.
    shell_->answer = [](auto&&) {
        capability_event(1, "inside");
        drain();
        return "null";
    };
    // Four threads send 100 events each, so the count reaches 400, and "all" is logged, only if
    // none is lost.
    boot_with(R"(boot() { globalThis.events = 0; __startCapability("delay", 0) },
                 sendEvent() { if (++events == 400) console.log("all") },
                 resolveCapability(id, text) { console.log(text) })");
    std::vector<std::jthread> senders;
    for (int count = 0; count < 4; ++count)
        senders.emplace_back([] {
            for (int event = 0; event < 100; ++event)
                send_event(1, "press");
        });
    // Destroying the threads joins them, so every event has been sent before `finish`.
    senders.clear();
    EXPECT_THAT(finish(), ElementsAre(StartsWith("ask delay"), "info: inside", "info: all"));
}

TEST_F(Host, AWakerStandsInForTheShell) {
    // A waker is a plain function pointer, so the lambda cannot capture and its counter has to be
    // static.
    static std::atomic<int> wakes;
    ovrel_set_waker([] { ++wakes; });
    boot_with("boot() { remove(1) }");
    finish();
    ovrel_set_waker(nullptr);
    // With the script ended and the waker gone, the line about this dropped event wakes the shell
    // instead.
    send_event(1, "press");
    finish();
    EXPECT_EQ(wakes, 1);
    EXPECT_EQ(shell_->wakes, 1);
}

TEST_F(Host, ACallbackThatThrowsLeavesTheScriptWithNull) {
    // An `int` is thrown because a handler for `std::exception` alone would miss it.
    shell_->answer = [](auto&&) -> std::string { throw 1; };
    EXPECT_THAT(texts_of(boot_with("boot() { console.log(__capability('a', 0)) }").logs), ElementsAre("info: null"));
}

TEST_F(Host, AFaultOfTheThreadFailsTheBootAndIsReportedAtShutdown) {
    shell_->throws_on_next_wake = true;
    const BootReport report = boot_with("boot() { remove(1) }");
    EXPECT_TRUE(report.failed);
    EXPECT_THAT(texts_of(report.logs), ElementsAre("error: the engine thread stopped while booting"));
    // The commit was queued before the wake threw, so it is still delivered.
    EXPECT_THAT(finish(), ElementsAre("commit 1", "error: the engine thread failed: no waking",
                                      "error: the engine thread panicked while stopping"));
}

TEST_F(Host, AFaultInTheMiddleOfATurnRendersNothingOfIt) {
    boot_with("sendEvent() { remove(1); console.log('so far'); __capability('a', 0) }");
    // Set after the boot, so that the wake for the synchronous question is the one that throws, in
    // the middle of the turn.
    shell_->throws_on_next_wake = true;
    send_event(1, "press");
    ASSERT_TRUE(test_support::eventually([&] { return shell_->wakes == 2; }));
    // No commit appears because `remove(1)` was still held in the unfinished turn. The log line is
    // rescued and sent together with the line about the fault.
    EXPECT_THAT(finish(), ElementsAre("ask a 0", "error: the engine stopped before its capability was answered",
                                      "info: so far | error: the engine thread failed: no waking",
                                      "error: the engine thread panicked while stopping"));
}

TEST_F(Host, SaysWhyTheThreadDidNotStart) {
    pthread_attr_t attributes;
    std::size_t usual_stack = 0;
    ::pthread_getattr_default_np(&attributes);
    ::pthread_attr_getstacksize(&attributes, &usual_stack);
    const auto set_stack = [&](std::size_t bytes) {
        ::pthread_attr_setstacksize(&attributes, bytes);
        ::pthread_setattr_default_np(&attributes);
    };
    // A stack of 2^60 bytes exceeds the address space of a process, so the thread cannot be
    // created.
    set_stack(std::size_t{1} << 60);
    const BootReport report = boot_with("");
    // The default applies to the whole process, so it is restored before later tests start
    // threads.
    set_stack(usual_stack);

    EXPECT_TRUE(report.failed);
    EXPECT_THAT(texts_of(report.logs), ElementsAre(StartsWith("error: the engine thread did not start: ")));
    EXPECT_THAT(finish(), IsEmpty());
}

TEST_F(Host, TheLevelIsAtLeastInfoAndIsSettledAtEachBoot) {
    const std::string members = R"(boot: () => ovrel.sendEvent(),
        sendEvent() { for (const word of ["error", "warn", "info", "debug", "trace"]) __consoleLog(word) })";
    // "DEBUG" is not recognised and falls back to info, and "error" is raised to info, so both
    // keep three of the five lines.
    for (const auto& [word, kept] : {std::pair{"trace", 5}, {"debug", 4}, {"DEBUG", 3}, {"error", 3}}) {
        ::setenv("OVREL_LOG_LEVEL", word, 1);
        EXPECT_THAT(boot_with(members).logs, testing::SizeIs(kept)) << word;
    }
    // The new level waits for the next boot: the running script still gets three lines through,
    // and the boot after it all five, although the environment still says "error".
    set_log_level("trace");
    send_event(1, "press");
    EXPECT_THAT(finish(), ElementsAre("error:  | warn:  | info: "));
    EXPECT_THAT(boot_with(members).logs, testing::SizeIs(5));
}

} // namespace
} // namespace ovrel::engine
