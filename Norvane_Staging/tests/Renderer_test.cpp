/*
 * Sends batches of commands to the renderer and checks the resulting widgets, log lines and
 * events. Elements are named by number, and 99 stands for one that was never created. The later
 * tests follow who keeps an element alive: its own entry, or a parent that still lists it.
 */
#include "elements/RendererFixture.h"
#include "shell/elements/macos_ns_menu_item.h"

#include <QPointer>

namespace shell {
namespace {

using namespace ovrel::engine;
using RendererTest = RendererFixture;

// The first width names element 5 before it exists and is dropped, so 5 ends up 0 wide instead of
// 70. Element 6 has an unknown kind, becomes a stack view and takes its 30. In the row, 6 comes
// first, 99 is passed over, and 5 starts at 38, after the 30 and a gap of 8.
TEST_F(RendererTest, AppliesABatchInOrderAndSkipsWhatItDoesNotHold) {
    commit({Attribute{5, "width", "70"}, Create{5, "macos_ns_stack_view"}, Create{6, "no such kind"},
            Attribute{6, "width", "30"}, Create{7, "macos_ns_stack_view"}, Attribute{7, "orientation", "horizontal"},
            SetChildren{7, {6, 99, 5}}, SetChildren{1, {7}}, SetupEventListener{99, "press", true}, Remove{99}});
    show(7);

    EXPECT_EQ(view(6).geometry(), QRect(0, 0, 30, 0));
    EXPECT_EQ(view(5).geometry(), QRect(38, 0, 0, 0));
}

TEST_F(RendererTest, AtTheDebugLevelEachCommandIsPrintedButNeverAValue) {
    qputenv("OVREL_LOG_LEVEL", "debug");
    testing::internal::CaptureStderr();
    commit({Create{5, "#text"}, Attribute{5, "text", "secret"}, SetChildren{1, {5, 99}},
            SetupEventListener{5, "press", false}, Remove{99}});
    // The comparison covers the entire output, so a stray line or the word "secret" would fail it.
    // Commands are printed as they were sent: 99 counts among the 2 children, and its removal is
    // logged too.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[shell] debug: committing 5 commands, settled true\n"
                                                      "[shell] debug: create #text 5\n"
                                                      "[shell] debug: attribute text on 5\n"
                                                      "[shell] debug: set 2 children on 1\n"
                                                      "[shell] debug: listen press on 5: false\n"
                                                      "[shell] debug: remove 99\n");
}

TEST_F(RendererTest, OnlyTheExactTextTrueHides) {
    const ElementId child = create("macos_ns_stack_view", {{"hidden", "true"}});
    show(create("macos_ns_stack_view", {}, {child}));
    EXPECT_FALSE(view(child).isVisible());

    // Each round hides the child again first, so every value has to undo the hiding by itself.
    for (const char* value : {"1", "True", "", "false"}) {
        set(child, "hidden", "true");
        set(child, "hidden", value);
        EXPECT_TRUE(view(child).isVisible()) << value;
    }
}

// Qt opens a widget without a parent as a window of its own once it is made visible, so "hidden"
// set to "false" must not show it yet.
TEST_F(RendererTest, AViewWithoutAParentNeverBecomesAWindow) {
    const ElementId stack = create("macos_ns_stack_view", {{"hidden", "false"}});
    EXPECT_FALSE(view(stack).isVisible());
}

TEST_F(RendererTest, SendsAnEventOnlyWhileItIsListenedTo) {
    const ElementId id = create("macos_ns_menu_item");
    QAction& item = element<MacosNsMenuItem>(id).item();

    // Triggering the item is a "press", so a listener for "change" hears nothing.
    listen(id, "change");
    item.trigger();
    EXPECT_EQ(takeEvents(), SentEvents{});

    // Listening twice still sends one event, and one command to stop is enough to end it.
    listen(id, "press");
    listen(id, "press");
    item.trigger();
    EXPECT_EQ(takeEvents(), (SentEvents{{id, "press"}}));

    commit({SetupEventListener{id, "press", false}});
    item.trigger();
    EXPECT_EQ(takeEvents(), SentEvents{});
}

TEST_F(RendererTest, AChildOutlivesItsParentAndCanBePlacedAgain) {
    const ElementId child = create("macos_ns_stack_view");
    const ElementId parent = create("macos_ns_stack_view", {}, {child});
    const QPointer parentView = &view(parent);

    // Qt deletes child widgets along with their parent, so the child's view has to be taken out
    // before the parent's view goes.
    remove(parent);
    EXPECT_TRUE(parentView.isNull());

    show(create("macos_ns_stack_view", {}, {child}));
    EXPECT_TRUE(view(child).isVisible());
}

TEST_F(RendererTest, ARemovedChildLivesUntilItsParentDropsIt) {
    const ElementId child = create("macos_ns_stack_view");
    const ElementId parent = create("macos_ns_stack_view", {}, {child});
    const QPointer childView = &view(child);

    // The parent's list still holds the child, so its view survives, detached. Emptying that list
    // drops the last hold.
    remove(child);
    ASSERT_FALSE(childView.isNull());
    EXPECT_EQ(childView->parentWidget(), nullptr);

    setChildren(parent, {});
    EXPECT_TRUE(childView.isNull());
}

// The second parent names the child twice but lays it out once, and the first parent loses it.
TEST_F(RendererTest, TheLastParentToListAChildGetsItOnceAndCirclesAreRefused) {
    const ElementId child = create("macos_ns_stack_view");
    const ElementId first = create("macos_ns_stack_view", {}, {child});
    const ElementId second = create("macos_ns_stack_view", {}, {child, child});
    EXPECT_EQ(view(first).layout()->count(), 0);
    EXPECT_EQ(view(second).layout()->count(), 1);

    // The first parent no longer has the child, so emptying its list must not pull the child out
    // of the second.
    setChildren(first, {});
    // Both entries would close a circle: second already contains child, and child cannot contain
    // itself.
    setChildren(child, {second, child});
    EXPECT_EQ(view(child).parentWidget(), &view(second));
    EXPECT_EQ(view(child).layout()->count(), 0);
}

} // namespace
} // namespace shell
