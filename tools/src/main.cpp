/*
 * Runs the engine from the command line until the wanted number of frames has been written. The
 * engine reports one outcome per frame over a channel, and the first failure stops it and becomes
 * the message on stderr.
 */
#include "norvane_engine/host/engine.h"
#include "options.h"

#include <fmt/core.h>

#include <cstdlib>

namespace {

using namespace norvane_engine::host;

base::Result<void> write_frames(Setup setup) {
    // Read now, since `setup` is moved into the engine below.
    const std::uint32_t wanted = setup.capture->frames;
    auto [sender, outcomes] = base::make_channel<Capture::Outcome>();
    setup.capture->outcomes = std::move(sender);

    auto engine = Engine::start(std::move(setup));
    if (!engine)
        return base::fail(engine.error().text());

    for (std::uint32_t written = 0; written < wanted; ++written) {
        // A channel that gives nothing more counts as a failure too.
        const auto outcome = outcomes.receive().value_or(base::fail("the engine ended before its frames were written"));
        if (!outcome) {
            std::move(*engine).stop();
            return base::fail(outcome.error());
        }
    }
    std::move(*engine).wait();
    return {};
}

} // namespace

int main(int argument_count, char** arguments) {
    auto setup = norvane_frame::parse_options(argument_count, arguments);
    // The error is itself the exit code.
    if (!setup)
        return setup.error();

    if (const auto written = write_frames(std::move(*setup)); !written) {
        fmt::print(stderr, "norvane-frame: {}\n", written.error());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
