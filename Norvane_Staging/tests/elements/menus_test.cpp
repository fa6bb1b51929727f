/*
 * Checks the menu bar, menu items, menu buttons and toolbars that the script describes, mostly by
 * triggering Qt actions or simulated input and reading back the events. The fixture builds an
 * application and a visible window with a text view, and waits until the window is active so that
 * key input reaches it. The tests attach menus to the application, and menu buttons and toolbars
 * to the window. Replacing an element's children is also how they check that earlier menus and
 * items go away again.
 */
#include "RendererFixture.h"
#include "shell/elements/macos_ns_menu_button.h"
#include "shell/elements/macos_ns_menu_item.h"
#include "shell/elements/macos_ns_toolbar.h"
#include "shell/elements/macos_ns_window.h"

#include <QClipboard>
#include <QTimer>
#include <QToolButton>

namespace shell {
namespace {

// The window is created with its content already in place, and its reference is looked up last, so
// the order of the members matters.
class MenuTest : public RendererFixture {
protected:
    MenuTest() { awaitActive(window); }

    ElementId menu(const std::string& title, const Ids& items = {}) {
        return create("macos_ns_menu", {{"title", title}}, items);
    }

    ElementId item(const Attributes& attributes) { return listening("press", "macos_ns_menu_item", attributes); }

    // Joins the titles with bars and writes a separator as a dash. Passing 1 for from skips the
    // application's own menu, which comes first in the bar.
    static QString titles(const QWidget& holder, qsizetype from = 0) {
        QStringList found;
        for (const QAction* action : holder.actions().mid(from))
            found.append(action->isSeparator() ? "-" : action->text());
        return found.join('|');
    }

    QMenuBar& bar() const { return *window.findChild<QMenuBar*>(); }
    // Index 0 is the application's menu, so File is 1 and, as long as the script adds none before
    // it, Edit is 2.
    QMenu& barMenu(int index) const { return *bar().actions().at(index)->menu(); }

    const ElementId application = create("macos_ns_application");
    const ElementId content = create("macos_ns_text_view", {{"resource", "Acknowledgements"}});
    const ElementId windowId =
        create("macos_ns_window", {{"width", "600"}, {"height", "300"}, {"visible", "true"}}, {content});
    ui::Window& window = element<MacosNsWindow>(windowId).window();
};

TEST_F(MenuTest, TheScriptsMenusAreMergedIntoTheStandardOnes) {
    EXPECT_EQ(titles(bar(), 1), "File|Edit|Window");

    // Help and File have fixed places, R&D and View go between Edit and Window in the order given,
    // and the second, empty File adds nothing.
    const Ids menus = {menu("Help"), menu("R&D"), menu("File", {item({{"title", "Open"}})}), menu("File"),
                       menu("View")};
    setChildren(application, menus);
    // The same children are set twice to show that merging starts afresh and does not double the
    // entries.
    setChildren(application, menus);
    // The ampersand is doubled because Qt would otherwise take it as the mark of a mnemonic.
    EXPECT_EQ(titles(bar(), 1), "File|Edit|R&&D|View|Window|Help");
    EXPECT_EQ(titles(barMenu(1)), "Open|-|Close Window");

    // With no menus among the children, the standard ones come back without the script's items.
    setChildren(application, {windowId});
    EXPECT_EQ(titles(bar(), 1), "File|Edit|Window");
    EXPECT_EQ(titles(barMenu(1)), "Close Window");
}

TEST_F(MenuTest, AnItemAnswersItsKeyEquivalent) {
    // A capital N also needs Shift. A list of modifiers replaces the default Control, its unknown
    // names are skipped, and a value that is not a list leaves no modifier. An empty enabled value
    // still answers, while an empty key equivalent takes back the one set before it.
    const struct {
        Attributes attributes;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool answers = true;
    } cases[] = {
        {{{"keyEquivalent", "n"}}, Qt::Key_N, Qt::ControlModifier},
        {{{"keyEquivalent", "N"}}, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier},
        {{{"modifiers", R"(["option","shift","hyper"])"}, {"keyEquivalent", "n"}},
         Qt::Key_N,
         Qt::AltModifier | Qt::ShiftModifier},
        {{{"keyEquivalent", "n"}, {"modifiers", "command"}}, Qt::Key_N, Qt::NoModifier},
        {{{"keyEquivalent", ","}, {"enabled", ""}}, Qt::Key_Comma, Qt::ControlModifier},
        {{{"keyEquivalent", "n"}, {"enabled", "false"}}, Qt::Key_N, Qt::ControlModifier, false},
        {{{"keyEquivalent", "n"}, {"keyEquivalent", ""}}, Qt::Key_N, Qt::ControlModifier, false},
    };
    for (const auto& [attributes, key, modifiers, answers] : cases) {
        const ElementId id = item(attributes);
        // Replaces the Tools menu of the case before, so that two items never compete for the same
        // key.
        setChildren(application, {menu("Tools", {id})});
        type(window, key, modifiers);
        // Builds a list of one press or of none, depending on whether the item should answer.
        EXPECT_EQ(takeEvents(), SentEvents(answers ? 1 : 0, {id, "press"})) << testing::PrintToString(attributes);
    }
}

TEST_F(MenuTest, OnlyTheScriptChangesACheckMark) {
    for (const bool on : {true, false}) {
        // The state is set to on first, so the second pass also shows that mixed takes the mark
        // away.
        QAction& action = element<MacosNsMenuItem>(item({{"state", "on"}, {"state", on ? "on" : "mixed"}})).item();
        // Triggering a checkable QAction normally toggles it; the mark has to be back at the
        // script's state afterwards.
        action.trigger();
        EXPECT_EQ(action.isChecked(), on);
    }
}

TEST_F(MenuTest, QuitAndAboutAreEventsOrElseActByThemselves) {
    QAction* about = barMenu(0).actions().front();
    QAction* quit = barMenu(0).actions().back();

    about->trigger();
    EXPECT_EQ(ui::openWindows().size(), 2U);
    // Quitting has an effect only while the event loop runs, so the trigger is queued to fire once
    // exec has started.
    QTimer::singleShot(0, quit, &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 0);

    // From here on the script listens, so the same two actions only send events and the process
    // goes on.
    listen(application, "about");
    listen(application, "quit");
    about->trigger();
    quit->trigger();
    EXPECT_EQ(takeEvents(), (SentEvents{{application, "about"}, {application, "quit"}}));
}

TEST_F(MenuTest, EditingCommandsGoToTheControlWithTheFocus) {
    view(content).setFocus();
    const QList<QAction*> items = barMenu(2).actions();
    ASSERT_EQ(titles(barMenu(2)), "Undo|Redo|-|Cut|Copy|Paste|Select All");
    // The separator counts as an entry, so 6 is Select All and 4 is Copy. Copy needs the selection
    // that the first one makes.
    items[6]->trigger();
    items[4]->trigger();
    EXPECT_GT(QApplication::clipboard()->text().size(), 100);

    view(content).clearFocus();
    EXPECT_FALSE(items[4]->isEnabled());
}

TEST_F(MenuTest, AMenuButtonPopsUpItsItemsBelowItself) {
    const ElementId second = item({{"title", "Two"}});
    const ElementId button = create("macos_ns_menu_button", {{"glyph", "info"}},
                                    {item({{"title", "One"}}), create("macos_ns_menu_separator"), second});
    setChildren(windowId, {create("macos_ns_stack_view", {{"distribution", "fill"}}, {button})});
    QMenu& popUp = element<MacosNsMenuButton>(button).menu();
    EXPECT_EQ(view(button).size(), QSize(22, 22));
    // The separator element between the two items adds no action, or a dash would appear here.
    EXPECT_EQ(titles(popUp), "One|Two");

    click(view(button));
    // The button is 22 high and the menu opens 4 below it, which gives 26.
    EXPECT_EQ(popUp.geometry().topLeft(), view(button).mapToGlobal(QPoint(0, 26)));
    click(popUp, popUp.actionGeometry(popUp.actions().back()).center());
    EXPECT_EQ(takeEvents(), (SentEvents{{second, "press"}}));
}

TEST_F(MenuTest, AToolbarItemStandsForItsButton) {
    const ElementId button = create("macos_ns_button", {{"title", "Reload"}, {"glyph", "refresh"}});
    listen(button, "press");
    const ElementId toolbar = create("macos_ns_toolbar", {}, {create("macos_ns_toolbar_item", {}, {button})});
    // The toolbar is the only child now, yet the text view stays and keeps its full 600 by 300.
    setChildren(windowId, {toolbar});
    auto* tool = element<MacosNsToolbar>(toolbar).bar().findChild<QToolButton*>();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->toolTip(), "Reload");
    EXPECT_FALSE(tool->icon().isNull());
    EXPECT_EQ(view(content).size(), QSize(600, 300));

    click(*tool);
    EXPECT_EQ(takeEvents(), (SentEvents{{button, "press"}}));
    set(button, "enabled", "false");
    EXPECT_FALSE(tool->isEnabled());

    // Without the toolbar the window is just as high as its content and the menu bar.
    setChildren(windowId, {});
    EXPECT_EQ(window.size(), QSize(600, 300 + bar().height()));
    EXPECT_TRUE(view(content).isVisible());
}

TEST_F(MenuTest, AToolbarKeepsItsItemsInOrderAroundFlexibleSpaceAndTheCentre) {
    Ids contents;
    Ids items;
    for (int index = 0; index < 3; ++index) {
        contents.push_back(create("macos_ns_stack_view", {{"width", "40"}}));
        items.push_back(create("macos_ns_toolbar_item", {}, {contents.back()}));
    }
    const ElementId space = create("macos_ns_toolbar_item", {{"identifier", "flexible-space"}});
    const ElementId toolbar = create("macos_ns_toolbar", {}, {items[0], items[1], space, items[2]});
    setChildren(windowId, {toolbar, content});
    const auto left = [&](int index) { return view(contents[index]).mapTo(&window, QPoint()).x(); };
    // Each item is 40 wide with 8 before it: 8, then 8 + 40 + 8 = 56. The flexible space pushes
    // the last one to 600 - 8 - 40 = 552.
    EXPECT_EQ((std::vector{left(0), left(1), left(2)}), (std::vector{8, 56, 552}));

    set(items[1], "centered", "true");
    setChildren(toolbar, {items[2], items[1], space, items[0]});
    // The centred item sits at (600 - 40) / 2 = 280 whatever surrounds it, and the other two have
    // changed sides with their order.
    EXPECT_EQ((std::vector{left(0), left(1), left(2)}), (std::vector{552, 280, 8}));

    setChildren(toolbar, {items[0]});
    EXPECT_FALSE(view(contents[1]).isVisible());
}

} // namespace
} // namespace shell
