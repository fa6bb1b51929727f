#pragma once

#include "base/channel.h"
#include "base/result.h"
#include "ovrel/engine/boot_report.h"
#include "ovrel/engine/inbound.h"

#include <future>
#include <thread>

namespace ovrel::engine {

/// The thread that runs the script. Dropping the handle leaves it to end by itself.
class EngineThread {
public:
    enum class Ending { Orderly, Fault };

    /// The thread boots the script, sends `report`, and then runs a turn for each message until `commands` closes.
    static base::Result<EngineThread> start(CoreLevel level, base::Sender<BootReport> report,
                                            base::Receiver<Inbound> commands);

    EngineThread(EngineThread&&) noexcept = default;
    EngineThread& operator=(EngineThread&& other) noexcept;
    ~EngineThread();

    bool has_finished() const;
    Ending join();

private:
    EngineThread(std::thread thread, std::future<Ending> ending);

    std::thread thread_;
    std::future<Ending> ending_;
};

} // namespace ovrel::engine
