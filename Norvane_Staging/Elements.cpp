#include "shell/Elements.h"

#include "shell/attributes.h"
#include "ui/placement.h"

namespace shell {

void Viewed::applyCommonAttribute(std::string_view name, std::string_view value) {
    if (name == "hidden")
        ui::setViewHidden(view(), readFlag(value));
}

void Viewed::removeView() {
    ui::takeOut(view());
}

ui::Views viewsOf(const Children& children) {
    ui::Views views;
    for (const auto& child : ofKind<Viewed>(children))
        views.push_back(&child->view());
    return views;
}

ui::Views firstViewOf(const Children& children) {
    const auto first = firstOfKind<Viewed>(children);
    return first ? ui::Views{&first->view()} : ui::Views{};
}

} // namespace shell
