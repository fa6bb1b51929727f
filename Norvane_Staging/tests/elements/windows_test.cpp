/*
 * Checks windows and the sheets and toasts inside them: size and place on the screen, closing,
 * focus, modality and removal. The fixture nests an overlay in a window in an application, and the
 * window stays hidden until a test shows it. Attributes and children are changed as the script
 * would do it, and user input is simulated. The tests then compare Qt's geometry and visibility
 * with what was asked for, and the events with what only the user caused.
 */
#include "RendererFixture.h"
#include "shell/elements/macos_ns_sheet.h"
#include "shell/elements/macos_ns_window.h"

#include <QScreen>
#include <QWindow>

namespace shell {
namespace {

class WindowTest : public RendererFixture {
protected:
    void showWindow() {
        set(id, "visible", "true");
        awaitActive(window);
    }

    // The window has to be shown first: a sheet appears only on a visible window, and this waits
    // until the sheet is active.
    ui::Sheet& present(ElementId sheetId) {
        setChildren(root, {sheetId});
        ui::Sheet& sheet = element<MacosNsSheet>(sheetId).sheet();
        awaitActive(sheet);
        return sheet;
    }

    // Built from the inside out, since each element is handed to the next one as a child.
    const ElementId root = create("macos_ns_overlay");
    const ElementId id = create("macos_ns_window", {{"width", "700"}, {"height", "500"}}, {root});
    const ElementId application = create("macos_ns_application", {}, {id});
    ui::Window& window = element<MacosNsWindow>(id).window();
};

TEST_F(WindowTest, TheContentHasTheRequestedSizeBelowTheMenuBar) {
    set(id, "raise", "1");
    set(id, "width", "wide");
    // Raising a hidden window does not show it, and a width that is no number leaves the 700 in
    // force.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.contentSize(), QSize(700, 500));

    showWindow();
    const QMenuBar* bar = window.findChild<QMenuBar*>();
    EXPECT_GT(bar->height(), 0);
    EXPECT_EQ(QRect(view(root).mapTo(&window, QPoint()), view(root).size()), QRect(0, bar->height(), 700, 500));
    // The smallest content is 640 by 420, and the menu bar is added to its height.
    EXPECT_EQ(window.minimumSize(), QSize(640, 420 + bar->height()));

    set(application, "activationPolicy", "accessory");
    // An accessory application has no menu bar, so the window shrinks to the bare content.
    EXPECT_EQ(window.size(), QSize(700, 500));
}

TEST_F(WindowTest, OnlyANewSizeCentresAWindowThatTheUserHasMoved) {
    showWindow();
    // The same width again and a raise must not move the window from here.
    window.move(7, 9);
    set(id, "width", "700");
    set(id, "raise", "1");
    EXPECT_EQ(window.pos(), QPoint(7, 9));

    // The raise below has to undo both the new size and the minimising. As the size changes back
    // to 700 by 500, the window is centred again.
    window.resize(650, 450);
    window.showMinimized();
    settle();
    set(id, "raise", "2");
    EXPECT_FALSE(window.isMinimized());
    EXPECT_EQ(view(root).size(), QSize(700, 500));
    // Centres are rounded to whole pixels, so a distance of 2 is allowed.
    EXPECT_LE((window.frameGeometry().center() - window.screen()->availableGeometry().center()).manhattanLength(), 2);
}

TEST_F(WindowTest, AWindowLargerThanTheScreenIsFittedIntoItWhenShown) {
    const QRect room = window.screen()->availableGeometry();
    set(id, "width", "2000");
    // The width is limited to the screen even while the window is hidden; the height of 500 still
    // fits.
    EXPECT_EQ(window.contentSize(), QSize(room.width(), 500));

    set(id, "height", "2000");
    showWindow();
    EXPECT_EQ(window.frameGeometry(), room);
    EXPECT_EQ(view(root).size(), window.contentSize());
}

TEST_F(WindowTest, ASplitViewKeepsItsWindowWide) {
    set(id, "width", "300");
    const ElementId split = create("macos_ns_split_view");
    commit({ovrel::engine::SetChildren{split, {create("macos_ns_spacer"), create("macos_ns_spacer")}},
            ovrel::engine::SetChildren{id, {split}}});
    // The requested width of 300 does not lower the minimum.
    EXPECT_EQ(window.minimumContentSize(), QSize(640, 420));
}

TEST_F(WindowTest, OnlyTheUsersClosingIsAnEvent) {
    listen(id, "close");
    showWindow();
    type(window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());

    // Setting visible to true again brings back a window that the user has closed, although the
    // script's value never changed.
    showWindow();
    set(id, "visible", "false");
    EXPECT_FALSE(window.isVisible());

    showWindow();
    remove(id);
    // Hiding by the script and removal send nothing, which leaves the one event of the key press.
    EXPECT_EQ(takeEvents(), (SentEvents{{id, "close"}}));
}

TEST_F(WindowTest, TheBusyMarkerOutlastsAChangeOfContent) {
    const auto markers = [this] { return window.findChildren<QWidget*>("peld.in-flight"); };
    set(id, "busy", "true");
    set(id, "busy", "true");
    // The marker belongs to the window and not to its content, and setting busy twice must not
    // have added a second one.
    setChildren(id, {create("macos_ns_stack_view")});
    ASSERT_EQ(markers().size(), 1);
    EXPECT_EQ(markers().front()->accessibleName(), "in flight");

    set(id, "busy", "");
    EXPECT_EQ(markers().size(), 0);
}

TEST_F(WindowTest, TabFollowsTheTreeAndScrollsToTheControl) {
    const Ids controls = {create("macos_ns_button"), create("macos_ns_slider"), create("macos_ns_check_box"),
                          create("macos_ns_pop_up_button")};
    // The last control is placed in the column first, so following the order of insertion would
    // fail. The spacing of 400 pushes controls out of the 500 high window, which makes scrolling
    // necessary.
    const ElementId column = create("macos_ns_stack_view", {{"spacing", "400"}}, {controls[3], controls[0]});
    setChildren(root, {create("macos_ns_scroll_view", {}, {column})});
    setChildren(column, controls);
    showWindow();

    // Starts on the last control, so the first Tab has to wrap round to the first one.
    view(controls[3]).setFocus();
    for (const ElementId control : controls) {
        type(window, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &view(control)) << control;
        EXPECT_FALSE(view(control).visibleRegion().isEmpty()) << control;
    }
}

TEST_F(WindowTest, AWindowCanBeRemovedFromInsideItsOwnButton) {
    const ElementId button = create("macos_ns_button");
    setChildren(root, {button});
    listen(button, "press");
    showWindow();
    // The pointer becomes null when the window is destroyed; the fixture's reference must not be
    // used after that.
    const QPointer<QWidget> watched = &window;

    // Runs while the button is still handling the click, so the window, its content and the button
    // are removed beneath a call in progress.
    onEvent.set([&] {
        commitNow({ovrel::engine::Remove{id}, ovrel::engine::Remove{root}, ovrel::engine::Remove{button}});
    });
    click(view(button));
    setChildren(application, {});
    EXPECT_EQ(takeEvents(), (SentEvents{{button, "press"}}));
    EXPECT_TRUE(watched.isNull());
}

TEST_F(WindowTest, ASheetWaitsForContentAndAWindowOnScreen) {
    const ElementId sheet = create("macos_ns_sheet");
    setChildren(root, {sheet});
    showWindow();
    // The window is visible, but a sheet without content is not attached.
    EXPECT_EQ(ui::attachedSheet(window), nullptr);

    set(id, "visible", "false");
    // Now the content is there and the window is hidden, so the sheet still waits.
    setChildren(sheet, {create("macos_ns_stack_view")});
    EXPECT_FALSE(element<MacosNsSheet>(sheet).sheet().isVisible());

    set(id, "visible", "true");
    EXPECT_EQ(ui::attachedSheet(window), &element<MacosNsSheet>(sheet).sheet());

    remove(sheet);
    // The removed id is named as a child once more; it must not bring the sheet back.
    setChildren(root, {sheet});
    EXPECT_EQ(ui::attachedSheet(window), nullptr);
}

TEST_F(WindowTest, ASheetFitsItsContentUntilItIsGivenAHeight) {
    const ElementId content = create("macos_ns_stack_view", {{"padding", "30"}});
    const ElementId sheetId = create("macos_ns_sheet", {{"width", "300"}}, {content});
    showWindow();
    const ui::Sheet& sheet = present(sheetId);
    // The padding gives the content 2 * 30 = 60, and the sheet adds a margin of 20 on each side:
    // 100 high, with 300 - 40 = 260 left for the content's width.
    EXPECT_EQ(sheet.size(), QSize(300, 100));
    EXPECT_EQ(view(content).geometry(), QRect(20, 20, 260, 60));

    set(content, "padding", "50");
    EXPECT_EQ(sheet.size(), QSize(300, 140));

    set(sheetId, "height", "250");
    set(content, "padding", "10");
    // A given height takes over from the content: 250 - 40 = 210, whatever the padding is.
    EXPECT_EQ(view(content).geometry(), QRect(20, 20, 260, 210));

    set(sheetId, "height", "2000");
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_EQ(sheet.geometry().bottom(), screen.bottom()) << "it stays on the screen";
    EXPECT_EQ(view(content).geometry(), QRect(20, 20, 260, sheet.height() - 40));
}

TEST_F(WindowTest, ASheetStaysOnItsWindowBlocksItAndLeavesItsKeysToTheScript) {
    const ElementId done = create("macos_ns_button", {{"primary", "true"}});
    const ElementId cancel = create("macos_ns_button");
    const ElementId sheetId = create("macos_ns_sheet", {}, {create("macos_ns_stack_view", {}, {cancel, done})});
    for (const auto& [listener, event] :
         {std::pair{done, "press"}, {cancel, "press"}, {id, "close"}, {application, "quit"}})
        listen(listener, event);
    showWindow();
    ui::Sheet& sheet = present(sheetId);
    EXPECT_EQ(sheet.pos(), view(root).mapToGlobal(QPoint((700 - sheet.width()) / 2, 0))) << "below the menu bar";

    const QPoint offset = sheet.pos() - window.pos();
    window.move(window.pos() + QPoint(-30, 20));
    settle();
    EXPECT_EQ(sheet.pos() - window.pos(), offset);

    // No button is marked as cancel yet, so Escape does nothing. The close key and a direct close
    // do not hide the sheet either, and no close event is sent for the window.
    type(sheet, Qt::Key_Escape);
    type(sheet, Qt::Key_W, Qt::ControlModifier);
    sheet.close();
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &sheet);

    set(cancel, "cancel", "true");
    // Escape now presses the cancel button and Return the primary one, while the quit key still
    // reaches the application past the modal sheet.
    type(sheet, Qt::Key_Escape);
    type(sheet, Qt::Key_Return);
    type(sheet, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(takeEvents(), (SentEvents{{cancel, "press"}, {done, "press"}, {application, "quit"}}));
}

TEST_F(WindowTest, AToastFadesInAndItsPictureFadesOutAfterItsElementsHaveGone) {
    const ElementId backdrop = create("macos_ns_engine_view"); // black
    const ElementId content = create("macos_ns_stack_view", {{"padding", "30"}});
    setChildren(root, {backdrop});
    showWindow();
    // Samples a point in the middle of the width and 50 above the lower edge, where the toast
    // appears over the black backdrop.
    const auto lightness = [this] { return view(root).grab().toImage().pixelColor(350, 450).lightness(); };

    const ElementId toast = create("macos_ns_toast", {}, {content});
    setChildren(root, {backdrop, toast});
    EXPECT_TRUE(runUntil([&] { return lightness() > 220; }));

    // The toast and its content are removed in the same commit that takes them off the overlay, so
    // whatever still shows afterwards is a picture of them.
    commitNow(
        {ovrel::engine::SetChildren{root, {backdrop}}, ovrel::engine::Remove{content}, ovrel::engine::Remove{toast}});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // no timers, so the fade stands still;
    EXPECT_GT(lightness(), 200);
    // Once the picture has gone, the backdrop is the only widget left in the overlay, and the
    // point is black again.
    EXPECT_TRUE(runUntil([&] { return view(root).findChildren<QWidget*>().size() == 1; }));
    EXPECT_EQ(lightness(), 0);
}

} // namespace
} // namespace shell
