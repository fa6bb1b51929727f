#include "shell/makeElement.h"

#include "shell/elements/macos_ns_menu.h"
#include "shell/elements/macos_ns_menu_item.h"
#include "shell/elements/macos_ns_menu_separator.h"
#include "shell/elements/macos_ns_stack_view.h"

namespace shell {
namespace {

template <typename Kind>
std::shared_ptr<Element> make() {
    return std::make_shared<Kind>();
}

struct Factory {
    std::string_view kind;
    std::shared_ptr<Element> (*make)();
};

constexpr Factory factories[] = {
    {"macos_ns_stack_view", make<MacosNsStackView>},
    {"macos_ns_menu", make<MacosNsMenu>},
    {"macos_ns_menu_item", make<MacosNsMenuItem>},
    {"macos_ns_menu_separator", make<MacosNsMenuSeparator>},
};

} // namespace

std::shared_ptr<Element> makeElement(std::string_view kind) {
    for (const Factory& factory : factories) {
        if (factory.kind == kind)
            return factory.make();
    }
    return make<MacosNsStackView>();
}

std::vector<std::string_view> elementKinds() {
    std::vector<std::string_view> kinds;
    for (const Factory& factory : factories)
        kinds.push_back(factory.kind);
    return kinds;
}

} // namespace shell
