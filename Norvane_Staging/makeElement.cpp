/*
 * Turns a kind, given as text, into a new element. One constant table pairs each kind with a
 * function that builds its class; makeElement searches that table and elementKinds lists its
 * names, so one new row serves both. Nothing here keeps the elements: the caller gets the only
 * shared pointer to each.
 */
#include "shell/makeElement.h"

#include "shell/elements/macos_ns_application.h"
#include "shell/elements/macos_ns_button.h"
#include "shell/elements/macos_ns_check_box.h"
#include "shell/elements/macos_ns_engine_view.h"
#include "shell/elements/macos_ns_glyph.h"
#include "shell/elements/macos_ns_info_grid.h"
#include "shell/elements/macos_ns_menu.h"
#include "shell/elements/macos_ns_menu_button.h"
#include "shell/elements/macos_ns_menu_item.h"
#include "shell/elements/macos_ns_menu_separator.h"
#include "shell/elements/macos_ns_overlay.h"
#include "shell/elements/macos_ns_pop_up_button.h"
#include "shell/elements/macos_ns_progress_indicator.h"
#include "shell/elements/macos_ns_scroll_view.h"
#include "shell/elements/macos_ns_segmented_control.h"
#include "shell/elements/macos_ns_sheet.h"
#include "shell/elements/macos_ns_slider.h"
#include "shell/elements/macos_ns_source_list.h"
#include "shell/elements/macos_ns_spacer.h"
#include "shell/elements/macos_ns_split_view.h"
#include "shell/elements/macos_ns_stack_view.h"
#include "shell/elements/macos_ns_table_row.h"
#include "shell/elements/macos_ns_table_view.h"
#include "shell/elements/macos_ns_text_field.h"
#include "shell/elements/macos_ns_text_view.h"
#include "shell/elements/macos_ns_toast.h"
#include "shell/elements/macos_ns_toolbar.h"
#include "shell/elements/macos_ns_toolbar_item.h"
#include "shell/elements/macos_ns_visual_effect_view.h"
#include "shell/elements/macos_ns_window.h"

namespace shell {
namespace {

// Each instantiation returns a pointer to the base class, so functions for different classes have
// one signature and fit the same function pointer in the table. The shared pointer is made from
// Kind itself and therefore destroys the object as a Kind.
template <typename Kind>
std::shared_ptr<Element> make() {
    return std::make_shared<Kind>();
}

struct Factory {
    std::string_view kind;
    std::shared_ptr<Element> (*make)();
};

// Kinds have to be unique: the search takes the first match, so a second row of the same name
// would be listed but never built. Two kinds may share a class, as "macos_ns_text_field" and
// "#text" do.
constexpr Factory factories[] = {
    {"macos_ns_application", make<MacosNsApplication>},
    {"macos_ns_stack_view", make<MacosNsStackView>},
    {"macos_ns_scroll_view", make<MacosNsScrollView>},
    {"macos_ns_split_view", make<MacosNsSplitView>},
    {"macos_ns_table_view", make<MacosNsTableView>},
    {"macos_ns_source_list", make<MacosNsSourceList>},
    {"macos_ns_visual_effect_view", make<MacosNsVisualEffectView>},
    {"macos_ns_glyph", make<MacosNsGlyph>},
    {"macos_ns_menu_button", make<MacosNsMenuButton>},
    {"macos_ns_segmented_control", make<MacosNsSegmentedControl>},
    {"macos_ns_engine_view", make<MacosNsEngineView>},
    {"macos_ns_slider", make<MacosNsSlider>},
    {"macos_ns_check_box", make<MacosNsCheckBox>},
    {"macos_ns_pop_up_button", make<MacosNsPopUpButton>},
    {"macos_ns_info_grid", make<MacosNsInfoGrid>},
    {"macos_ns_spacer", make<MacosNsSpacer>},
    {"macos_ns_overlay", make<MacosNsOverlay>},
    {"macos_ns_toast", make<MacosNsToast>},
    {"macos_ns_sheet", make<MacosNsSheet>},
    {"macos_ns_text_field", make<MacosNsTextField>},
    {"#text", make<MacosNsTextField>},
    {"macos_ns_text_view", make<MacosNsTextView>},
    {"macos_ns_button", make<MacosNsButton>},
    {"macos_ns_progress_indicator", make<MacosNsProgressIndicator>},
    {"macos_ns_menu", make<MacosNsMenu>},
    {"macos_ns_menu_item", make<MacosNsMenuItem>},
    {"macos_ns_menu_separator", make<MacosNsMenuSeparator>},
    {"macos_ns_toolbar", make<MacosNsToolbar>},
    {"macos_ns_toolbar_item", make<MacosNsToolbarItem>},
    {"macos_ns_table_row", make<MacosNsTableRow>},
    {"macos_ns_window", make<MacosNsWindow>},
};

} // namespace

// The comparison is exact, case included. A text such as "no such kind" passes every row and ends
// at the stack view, so a caller gets no null pointer and no sign that the kind was unknown.
std::shared_ptr<Element> makeElement(std::string_view kind) {
    for (const Factory& factory : factories) {
        if (factory.kind == kind)
            return factory.make();
    }
    return make<MacosNsStackView>();
}

// Names come in the order of the table. They are views of string literals, so they stay valid
// after the vector is gone.
std::vector<std::string_view> elementKinds() {
    std::vector<std::string_view> kinds;
    for (const Factory& factory : factories)
        kinds.push_back(factory.kind);
    return kinds;
}

} // namespace shell
