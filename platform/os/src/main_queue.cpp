#include "os/main_queue.h"

#include <QCoreApplication>

#include <unistd.h>

namespace os {

void postToMainQueue(Block block) {
    if (QCoreApplication* application = QCoreApplication::instance())
        postToMainQueue(*application, std::move(block));
}

void postToMainQueue(QObject& owner, Block block) {
    QMetaObject::invokeMethod(&owner, std::move(block), Qt::QueuedConnection);
}

bool isMainThread() {
    return ::gettid() == ::getpid();
}

} // namespace os
