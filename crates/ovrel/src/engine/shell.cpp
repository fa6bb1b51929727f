#include "ovrel/engine/shell.h"

#include "base/guarded.h"

namespace ovrel::engine {
namespace {

// Never destroyed: the script's thread may still be running when the process ends.
auto& shell_slot = *new base::Guarded<std::shared_ptr<const Shell>>;
auto& waker_slot = *new base::Guarded<Waker>;

} // namespace

void replace_shell(Shell shell) {
    shell_slot.exchange(std::make_shared<const Shell>(std::move(shell)));
}

void forget_shell() {
    shell_slot.exchange(nullptr);
}

std::shared_ptr<const Shell> current_shell() {
    return shell_slot.copy();
}

void replace_waker(Waker waker) {
    waker_slot.exchange(waker);
}

void wake_host() {
    if (const Waker waker = waker_slot.copy())
        waker();
    else if (const auto shell = current_shell())
        shell->core->wake();
}

} // namespace ovrel::engine
