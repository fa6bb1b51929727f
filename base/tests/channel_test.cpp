/*
 * Checks both ends of a channel's life: what the receiver sees when the senders go, and what a
 * sender sees when the receiver goes.
 */
#include "base/channel.h"

#include <gtest/gtest.h>

#include <thread>

namespace base {
namespace {

TEST(Channel, DeliversInOrderAndClosesWithTheLastSender) {
    auto [sender, receiver] = make_channel<int>();
    EXPECT_EQ(receiver.try_receive().error(), ReceiveError::Empty);

    std::jthread producer([first = std::move(sender)]() mutable {
        const auto second = first;
        // Destroys the first sender while its copy lives on; the channel must stay open for the
        // copy.
        std::optional(std::move(first)).reset();
        for (int number = 0; number < 1000; ++number)
            second.send(number);
    });
    int expected = 0;
    // Ends only when the producer's last sender is gone.
    while (const auto number = receiver.receive())
        ASSERT_EQ(*number, expected++);
    EXPECT_EQ(expected, 1000);
    EXPECT_EQ(receiver.try_receive().error(), ReceiveError::Closed);
}

TEST(Channel, DropsMessagesOnceTheReceiverIsGone) {
    auto [sender, receiver] = make_channel<std::shared_ptr<int>>();
    const auto message = std::make_shared<int>();
    EXPECT_TRUE(sender.send(message));

    std::optional(std::move(receiver)).reset();
    EXPECT_FALSE(sender.send(message));
    // Neither the queued message nor the refused one may still be held.
    EXPECT_EQ(message.use_count(), 1);
}

} // namespace
} // namespace base
