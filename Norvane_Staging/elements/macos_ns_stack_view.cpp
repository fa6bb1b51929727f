/*
 * Lays children out in a column or a row. Layout attributes edit a copy of the current rules,
 * which is then handed back whole, while the width attribute acts on the view itself.
 */
#include "shell/elements/macos_ns_stack_view.h"

#include "shell/attributes.h"

namespace shell {
namespace {

// Unknown names fall back to packing.
ui::Distribution readDistribution(std::string_view value) {
    if (value == "fill")
        return ui::Distribution::Fill;
    return value == "center" ? ui::Distribution::Center : ui::Distribution::Pack;
}

} // namespace

void MacosNsStackView::setChildren(const Children& children) {
    layout_->setViews(viewsOf(children));
}

void MacosNsStackView::setAttribute(std::string_view name, std::string_view value) {
    // Starting from the current rules keeps what the attribute does not name. Spacing and padding
    // also stay as they are when their text is no length, and any alignment value centres.
    ui::StackRules rules = layout_->rules();
    if (name == "orientation")
        rules.orientation = value == "horizontal" ? Qt::Horizontal : Qt::Vertical;
    else if (name == "alignment")
        rules.centered = true;
    else if (name == "spacing")
        rules.distance = readLength(value).value_or(rules.distance);
    else if (name == "padding")
        rules.inset = readLength(value).value_or(rules.inset);
    else if (name == "distribution")
        rules.distribution = readDistribution(value);
    else if (name == "width")
        fixWidth(readLength(value));
    else
        applyCommonAttribute(name, value);
    layout_->setRules(rules);
}

void MacosNsStackView::fixWidth(std::optional<int> width) {
    // Equal limits fix the width; without a value, 0 and QWIDGETSIZE_MAX lift both.
    view().setMinimumWidth(width.value_or(0));
    view().setMaximumWidth(width.value_or(QWIDGETSIZE_MAX));
}

} // namespace shell
