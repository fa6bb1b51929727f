/*
 * Runs small apps through `update` and checks what their systems leave behind. Systems append
 * letters to a `Trace` resource, so a wrong order or a missed change shows up as a wrong string.
 */
#include "ecs/app.h"

#include <gtest/gtest.h>

#include <string>

namespace ecs {
namespace {

using Trace = std::string;

// The letter is a template argument because a system is made from a plain function pointer, which
// cannot capture one.
template <char letter>
void note(Trace& trace) {
    trace += letter;
}

// Stages are filled last to first, so running systems simply in the order of adding would fail.
TEST(App, RunsStagesInOrderAndSystemsAsAdded) {
    App app;
    app.insert(Trace{});
    app.add_systems(Stage::Last, note<'e'>);
    app.add_systems(Stage::PostUpdate, note<'c'>, note<'d'>);
    app.add_systems(Stage::Update, note<'b'>);
    app.add_systems(Stage::First, note<'a'>);

    app.update();
    app.update();
    EXPECT_EQ(app.resources().get<Trace>(), "abcdeabcde");
}

void note_change(Res<int> number, Trace& trace) {
    trace += !number ? '?' : number.changed() ? '!' : '-';
}

void change_in_some_runs(Res<int> number, Local<int> runs) {
    if (++*runs == 2)
        number.replace(1);
    if (*runs == 4)
        ++number.edit();
}

TEST(App, ShowsEachChangeToEachSystemOnce) {
    App app;
    app.insert(Trace{});
    app.add_systems(Stage::Update, note_change, change_in_some_runs, note_change, note<' '>);

    for (int count = 0; count < 6; ++count)
        app.update();
    // One group per update, the first mark from before the changing system and the second from
    // after it. The change in update 2 gives "?!", and the earlier observer sees it only in update
    // 3, hence "!-".
    EXPECT_EQ(app.resources().get<Trace>(), "?? ?! !- -! !- -- ");
    EXPECT_EQ(app.resources().get<int>(), 2);
}

void echo(const Messages<char>& letters, Trace& trace, Messages<AppExit>& exits) {
    for (const char letter : letters.read())
        trace += letter;
    if (trace.ends_with('.'))
        exits.write({});
}

TEST(App, KeepsMessagesForOneUpdateAndPassesOnAnExitRequest) {
    App app;
    app.insert(Trace{});
    app.add_message<char>();
    app.add_systems(Stage::Last, echo);

    app.write('a');
    app.write('b');
    EXPECT_EQ(app.update(), Flow::Continue);
    app.write('.');
    // Had 'a' and 'b' outlived the first update, the trace would read "abab.".
    EXPECT_EQ(app.update(), Flow::Exit);
    EXPECT_EQ(app.resources().get<Trace>(), "ab.");
}

TEST(App, ReleasesLaterResourcesBeforeThoseTheyMayUse) {
    Trace trace;
    // A null `shared_ptr` with a deleter still runs it when the last share goes. The letters
    // differ in type because a second value of one type would replace the first.
    const auto noting = [&trace]<typename Value>(Value letter) {
        return std::shared_ptr<Value>(nullptr, [&trace, letter](Value*) { trace += static_cast<char>(letter); });
    };
    {
        App app;
        app.insert(noting('a'));
        app.insert(noting(int{'b'}));
        app.insert(noting(long{'c'}));
    }
    EXPECT_EQ(trace, "cba");
}

} // namespace
} // namespace ecs
