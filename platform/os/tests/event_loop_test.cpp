/*
 * Tests the main queue and HTTP timeouts on a real Qt event loop. The fixture owns the application
 * object, and the loop turns only inside `runUntil`, which processes waiting events before it asks
 * its condition, so a test can look at the state before anything posted has run.
 */
#include "os/http.h"
#include "os/main_queue.h"
#include "test_support/eventually.h"

#include <QCoreApplication>
#include <QTcpServer>

#include <gtest/gtest.h>

#include <thread>

namespace os {
namespace {

class EventLoop : public testing::Test {
protected:
    template <typename Condition>
    bool runUntil(Condition condition) {
        return test_support::eventually([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }

private:
    // QCoreApplication keeps a reference to the count, so it must be declared first and outlive
    // the application.
    int argumentCount_ = 0;
    QCoreApplication application_{argumentCount_, nullptr};
};

TEST_F(EventLoop, BlocksRunLaterInOrderOnTheMainThreadUnlessTheirOwnerIsGone) {
    std::string trace;
    // A block run on a wrong thread leaves '!' instead of its mark. The open parameter list lets
    // one block serve with or without an argument.
    const auto note = [&](char mark) { return [&trace, mark](auto&...) { trace += isMainThread() ? mark : '!'; }; };
    const auto kept = std::make_shared<int>();
    auto dropped = std::make_shared<int>();
    QObject keptObject;
    auto droppedObject = std::make_unique<QObject>();

    // Joining at once fixes the order: 'a' comes from another thread, yet before all the other
    // posts.
    std::jthread([&] { postToMainQueue(note('a')); }).join();
    postToMainQueue(std::weak_ptr(dropped), note('x'));
    postToMainQueue(keptObject, note('b'));
    postToMainQueue(*droppedObject, note('y'));
    postToMainQueue(std::weak_ptr(kept), note('c'));
    dropped.reset();
    droppedObject.reset();

    EXPECT_EQ(trace, "");
    // 'c' was posted last, so by then 'x' and 'y' would have left their marks too.
    ASSERT_TRUE(runUntil([&] { return trace.ends_with('c'); }));
    EXPECT_EQ(trace, "abc");
}

TEST_F(EventLoop, ARequestToASilentServerTimesOut) {
    QTcpServer server;
    // Connections are taken but never answered, so http waits for a response and https already for
    // its handshake.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    HttpSession session;
    for (const QString scheme : {"http", "https"}) {
        std::optional<HttpResult> result;
        session.send({.url = QUrl(scheme + "://127.0.0.1:" + QString::number(server.serverPort())),
                      .idleLimit = std::chrono::milliseconds(50)},
                     [&](HttpResult outcome) { result = std::move(outcome); });
        ASSERT_TRUE(runUntil([&] { return result.has_value(); }));
        ASSERT_FALSE(*result);
        EXPECT_EQ(result->error().description, "the request timed out");
    }
}

} // namespace
} // namespace os
