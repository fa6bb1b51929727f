/*
 * Checks when `runner` updates the application and when it returns without doing so. The commands
 * are queued before it starts, and a system in the last stage notes the widths of each update,
 * then asks to exit at the second.
 */
#include "norvane_engine/app/runner.h"

#include <gtest/gtest.h>

namespace norvane_engine::app {
namespace {

/// The widths that each update was told of.
using Updates = std::vector<std::vector<std::uint32_t>>;

void note_and_exit(const ecs::Messages<Resized>& messages, Updates& updates, ecs::Messages<ecs::AppExit>& exits) {
    updates.emplace_back();
    for (const Resized& resized : messages.read())
        updates.back().push_back(resized.width);
    if (updates.size() == 2)
        exits.write({});
}

enum class Senders { Stay, Leave };

Updates run_with(const std::vector<host::Command>& commands, Senders senders) {
    ecs::App app;
    app.insert(Updates{});
    app.add_message<Resized>();
    app.add_message<Steered>();
    app.add_systems(ecs::Stage::Last, note_and_exit);

    auto [sender, receiver] = base::make_channel<host::Command>();
    for (const host::Command& command : commands)
        sender.send(command);
    // Moves the sender into a temporary that is destroyed at once, which leaves the channel
    // without a sender.
    if (senders == Senders::Leave)
        std::optional(std::move(sender)).reset();
    runner(app, std::move(receiver));
    return app.resources().get<Updates>();
}

TEST(Runner, UpdatesOnlyOnAnEmptyQueueThatSomebodyCanStillFill) {
    // Both resizes reach the first update together, as the queue is emptied first, and the second
    // update has nothing to read. A stop, or a queue that nobody can fill, ends the run before any
    // update.
    EXPECT_EQ(run_with({Resized{1}, steered::Reset{}, Resized{2}}, Senders::Stay), (Updates{{1, 2}, {}}));
    EXPECT_EQ(run_with({Resized{1}, host::Stop{}, Resized{2}}, Senders::Stay), Updates{});
    EXPECT_EQ(run_with({Resized{1}}, Senders::Leave), Updates{});
}

} // namespace
} // namespace norvane_engine::app
