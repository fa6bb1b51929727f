#pragma once

#include "base/result.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace base {

enum class ReceiveError {
    Empty,  ///< nothing is queued, but a sender is left
    Closed, ///< nothing is queued and every sender is gone
};

namespace detail {

template <typename Message>
struct Channel {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Message> queue;
    bool has_senders = true;
    bool has_receiver = true;
};

} // namespace detail

/// A sending end of an unbounded first-in, first-out queue. Copies share the queue, which closes with the last of them.
template <typename Message>
class Sender {
public:
    explicit Sender(std::shared_ptr<detail::Channel<Message>> channel)
        : channel_(channel.get(), [channel](auto*) {
              const std::lock_guard lock(channel->mutex);
              channel->has_senders = false;
              channel->changed.notify_all();
          }) {}

    /// Never blocks. False, with the message dropped, when the receiver is gone.
    bool send(Message message) const {
        const std::lock_guard lock(channel_->mutex);
        if (!channel_->has_receiver)
            return false;
        channel_->queue.push_back(std::move(message));
        channel_->changed.notify_all();
        return true;
    }

private:
    std::shared_ptr<detail::Channel<Message>> channel_; ///< counts the senders alone
};

/// The one receiving end. What is still queued goes with it.
template <typename Message>
class Receiver {
public:
    explicit Receiver(std::shared_ptr<detail::Channel<Message>> channel) : channel_(std::move(channel)) {}
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver&&) = delete;

    ~Receiver() {
        if (!channel_)
            return;
        std::deque<Message> unread; // destroyed after the lock is released: a message may own other channels
        const std::lock_guard lock(channel_->mutex);
        channel_->has_receiver = false;
        unread.swap(channel_->queue);
    }

    /// Waits for the next message; none once the queue is empty and closed.
    std::optional<Message> receive() {
        std::unique_lock lock(channel_->mutex);
        channel_->changed.wait(lock, [this] { return !channel_->queue.empty() || !channel_->has_senders; });
        if (channel_->queue.empty())
            return std::nullopt;
        return take_first();
    }

    Result<Message, ReceiveError> try_receive() {
        const std::lock_guard lock(channel_->mutex);
        if (channel_->queue.empty())
            return fail(channel_->has_senders ? ReceiveError::Empty : ReceiveError::Closed);
        return take_first();
    }

private:
    Message take_first() {
        Message message = std::move(channel_->queue.front());
        channel_->queue.pop_front();
        return message;
    }

    std::shared_ptr<detail::Channel<Message>> channel_;
};

template <typename Message>
std::pair<Sender<Message>, Receiver<Message>> make_channel() {
    const auto channel = std::make_shared<detail::Channel<Message>>();
    return {Sender<Message>(channel), Receiver<Message>(channel)};
}

} // namespace base
