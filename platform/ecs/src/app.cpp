/*
 * Runs the systems stage by stage, then the sweeps that empty the message queues.
 */
#include "ecs/app.h"

namespace ecs {

Flow App::update() {
    for (const auto& stage : stages_)
        for (const System& system : stage)
            system(resources_);

    // Read before the sweeps, since they empty this queue too.
    const bool exit_asked = !resources_.get<Messages<AppExit>>().read().empty();
    for (const System& sweep : sweeps_)
        sweep(resources_);
    return exit_asked ? Flow::Exit : Flow::Continue;
}

} // namespace ecs
