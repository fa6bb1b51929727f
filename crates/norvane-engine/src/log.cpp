/*
 * Keeps one logger for the whole process, which starts switched off and writes to standard error.
 * The first setup reads the level from the environment, and a flag under a mutex turns later calls
 * into no-ops. Writing does not take that mutex; it goes straight to the logger, whose console
 * sink does its own locking.
 */
#include "norvane_engine/log.h"

#include "base/environment.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/ansicolor_sink.h>
#include <spdlog/spdlog.h>

#include <array>
#include <mutex>
#include <utility>

namespace norvane_engine::log {
namespace {

spdlog::level::level_enum level_of(Level level) {
    using enum spdlog::level::level_enum;
    // Indexed by the value of a `Level`, so this order has to follow that of `base::LogLevel`.
    constexpr std::array levels{err, warn, info, debug, trace};
    return levels[static_cast<std::size_t>(level)];
}

/// Never destroyed, because an engine may still be running when the process ends.
const std::shared_ptr<spdlog::logger>& logger() {
    static const auto* const instance = [] {
        const auto colour =
            base::environment_variable("NO_COLOR") ? spdlog::color_mode::never : spdlog::color_mode::automatic;
        const auto console = std::make_shared<spdlog::sinks::ansicolor_stderr_sink_mt>(colour);
        const auto made = std::make_shared<spdlog::logger>("norvane_engine", console);
        made->set_level(spdlog::level::off);
        return new std::shared_ptr(made);
    }();
    return *instance;
}

void choose_level() {
    if (base::environment_variable("SPDLOG_LEVEL")) {
        // `load_env_levels` reaches registered loggers only, so registration comes first.
        // Registering a name twice throws, which is why `forget_set_up` drops it.
        spdlog::register_logger(logger());
        spdlog::cfg::load_env_levels();
        return;
    }
    if (const auto level = base::parse_level(base::environment_variable("OVREL_LOG_LEVEL").value_or("")))
        logger()->set_level(level_of(*level));
}

std::mutex setting_up;
bool is_set_up = false; ///< guarded by `setting_up`

} // namespace

void set_up() {
    const std::lock_guard lock(setting_up);
    if (!std::exchange(is_set_up, true))
        choose_level();
}

void forget_set_up() {
    const std::lock_guard lock(setting_up);
    is_set_up = false;
    spdlog::drop(logger()->name());
    // The logger outlives the drop, and its old level would too.
    logger()->set_level(spdlog::level::off);
}

bool enabled(Level level) {
    return logger()->should_log(level_of(level));
}

void write(Level level, std::string_view message) {
    logger()->log(level_of(level), message);
}

} // namespace norvane_engine::log
