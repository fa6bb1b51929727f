/*
 * Drives buttons, check boxes, pop-ups, segmented controls and sliders with input as a user would
 * make it, and compares the events that reach the core. The rule throughout is that the user's
 * changes send events and the script's do not. `takeEvents` empties the record, so each check
 * covers what came since the one before. Many slider tests play a script that answers a move by
 * setting `value`: such an echo must not undo a newer move, while a value the slider did not send
 * is a decision that waits until the user lets go.
 */
#include "RendererFixture.h"
#include "shell/elements/macos_ns_button.h"
#include "ui/double_slider.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

namespace shell {
namespace {

using ButtonTest = RendererFixture;

TEST_F(ButtonTest, IsPressedUnlessEnabledSaysFalse) {
    const ElementId button = listening("press", "macos_ns_button", {{"title", "Go"}});
    showColumn({button});
    // Only the exact word "false" disables. The other two values come after it, so they also show
    // that the button works again.
    for (const auto& [enabled, presses] : {std::pair{"false", 0}, {"", 1}, {"False", 1}}) {
        set(button, "enabled", enabled);
        click(view(button));
        // The constructor makes that many copies of the event, and with 0 an empty list.
        EXPECT_EQ(takeEvents(), SentEvents(presses, {button, "press"})) << enabled;
    }
}

TEST_F(ButtonTest, ReturnAndEscapeReachTheirButtonsFromAnywhereInTheWindow) {
    const ElementId other = listening("press", "macos_ns_button", {{"title", "Other"}});
    const ElementId primary = listening("press", "macos_ns_button", {{"primary", "true"}});
    const ElementId cancel = listening("press", "macos_ns_button", {{"cancel", "true"}});
    QWidget& window = showColumn({other, primary, cancel});
    // Another button has the focus, so the keys can reach the right ones only as shortcuts of the
    // window.
    view(other).setFocus();
    const auto typeAll = [&] {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            type(window, key);
        return takeEvents();
    };
    EXPECT_EQ(typeAll(), (SentEvents{{primary, "press"}, {primary, "press"}, {cancel, "press"}}));

    set(primary, "enabled", "false");
    set(cancel, "primary", "false"); // a button has one key, and the last attribute decides it
    // The keys do not fall through to the focused button either, or "Other" would have sent a
    // press.
    EXPECT_EQ(typeAll(), SentEvents{});
}

TEST_F(ButtonTest, ChangesBetweenABareGlyphAndAGlyphBesideItsTitle) {
    const ElementId id = create("macos_ns_button", {{"title", "Close"}, {"glyph", "close"}, {"imageOnly", "true"}});
    showColumn({id});
    auto& button = view<QPushButton>(id);
    EXPECT_EQ(button.size(), QSize(28, 28));
    EXPECT_EQ(button.iconSize(), QSize(20, 20));
    // A bare glyph shows no title, so the title has to remain as the name for assistive
    // technology.
    EXPECT_EQ(button.accessibleName(), "Close");
    EXPECT_FALSE(shows(button, ui::colour(ui::Colour::Accent)));

    set(id, "selected", "true");
    // Selection is told by colour and, for those who cannot see it, by the description.
    EXPECT_TRUE(shows(button, ui::colour(ui::Colour::Accent)));
    EXPECT_EQ(button.accessibleDescription(), "on");

    set(id, "imageOnly", "false");
    // 16 is the glyph's width. The button must be wider than glyph and title together.
    EXPECT_GT(button.width(), 16 + button.fontMetrics().horizontalAdvance("Close"));
    EXPECT_EQ(button.iconSize(), QSize(16, 16));

    set(id, "glyph", "no such glyph");
    EXPECT_TRUE(button.icon().isNull());
}

TEST_F(ButtonTest, TellsItsStandInOfEveryAttributeButTheCommonOnes) {
    const ElementId id = create("macos_ns_button");
    int changes = 0;
    element<MacosNsButton>(id).onChange.set([&] { ++changes; });
    for (const char* name : {"identifier", "hidden", "title", "unheard of"})
        set(id, name, "x");
    // "title" and the unknown name are reported, while "identifier" and "hidden" are the common
    // ones and are not.
    EXPECT_EQ(changes, 2);
}

using ChoiceTest = RendererFixture;

TEST_F(ChoiceTest, ACheckBoxSendsTheUsersChangesAlone) {
    const ElementId box = listening("change", "macos_ns_check_box", {{"title", "Sun &moon"}});
    QWidget& window = showColumn({box});
    set(box, "checked", "true");
    click(view(box));
    click(view(box));
    // The script's own "checked" sent nothing. It left the box on, so the first click sends "0"
    // and the second "1".
    EXPECT_EQ(takeEvents(), (SentEvents{{box, "change", "0"}, {box, "change", "1"}}));
    // Qt takes an ampersand in a title for the mark of a shortcut key, here M, unless it is
    // escaped.
    EXPECT_TRUE(view<QCheckBox>(box).shortcut().isEmpty());

    type(window, Qt::Key_Space);
    EXPECT_EQ(takeEvents(), (SentEvents{{box, "change", "0"}}));
}

// The choice is set before there are options, so it has to be remembered and looked up when they
// arrive. The lookup minds case: "Earth now" is at index 1, after "earth now".
TEST_F(ChoiceTest, APopUpKeepsTheScriptsChoiceAcrossItsOptions) {
    const ElementId id = listening("change", "macos_ns_pop_up_button", {{"selected", "Earth now"}});
    showColumn({id});
    auto& popUp = view<QComboBox>(id);
    set(id, "options", R"(["earth now","Earth now","Ice & snow"])");
    EXPECT_EQ(popUp.currentIndex(), 1);
    EXPECT_EQ(takeEvents(), SentEvents{});

    click(popUp);
    ASSERT_TRUE(popUp.view()->isVisible());
    // The open list starts at the current option, index 1, so one step down reaches "Ice & snow".
    type(*popUp.view(), Qt::Key_Down);
    type(*popUp.view(), Qt::Key_Return);
    EXPECT_EQ(takeEvents(), (SentEvents{{id, "change", "Ice & snow"}}));

    // The first is no JSON and the second holds a number among the strings. Both leave the options
    // and the user's choice as they were.
    for (const char* malformed : {"Hothouse", R"(["Hothouse",1])"})
        set(id, "options", malformed);
    EXPECT_EQ(popUp.currentText(), "Ice & snow");

    set(id, "options", R"(["Hothouse","Earth now"])");
    // The user's pick is not among the new options, so the script's earlier choice applies again.
    EXPECT_EQ(popUp.currentText(), "Earth now");
    set(id, "selected", "Pangaea");
    EXPECT_EQ(popUp.currentIndex(), -1);
}

TEST_F(ChoiceTest, ASegmentPressesTheButtonAtItsPlace) {
    const Ids buttons = {listening("press", "macos_ns_button"), listening("press", "macos_ns_button")};
    const Ids children = {buttons[0], create("#text"), buttons[1]};
    const ElementId id = create("macos_ns_segmented_control", {{"segments", R"(["A","B","C"])"}}, children);
    showColumn({id});
    const auto segments = view(id).findChildren<QAbstractButton*>();
    ASSERT_EQ(segments.size(), 3);
    // Joins the titles of all checked segments, so two checked at once would show up as two
    // letters.
    const auto selection = [&] {
        QString titles;
        for (const auto* segment : segments)
            titles += segment->isChecked() ? segment->text() : "";
        return titles;
    };
    EXPECT_EQ(selection(), "A");

    // The text does not count as a place, so segment 1 belongs to the second button. It presses
    // again on the second click although it is already selected. Segment 2 has no button: it
    // becomes selected but sends nothing.
    for (const int index : {1, 1, 2})
        click(*segments[index]);
    EXPECT_EQ(takeEvents(), SentEvents(2, {buttons[1], "press"}));
    EXPECT_EQ(selection(), "C");

    // Setting the children again, even the same ones, puts the selection back to the first
    // segment.
    setChildren(id, children);
    EXPECT_EQ(selection(), "A");
    // "+1" selects B. "2.0" and the empty value are not accepted and leave B, though index 2 would
    // be C. "-1" clears the selection.
    for (const auto& [value, expected] : {std::pair{"+1", "B"}, {"2.0", "B"}, {"", "B"}, {"-1", ""}}) {
        set(id, "selected", value);
        EXPECT_EQ(selection(), expected) << value;
    }
    EXPECT_EQ(takeEvents(), SentEvents{});
}

class SliderTest : public RendererFixture {
protected:
    void SetUp() override { showColumn({id}); }

    // A share of 1 is the last pixel: with a width of 280, 0.5 gives 140 and 1 gives 279. Shares
    // above 1 lie beyond the slider's end.
    QPoint at(double share) const { return {qRound(share * (slider.width() - 1)), slider.height() / 2}; }

    // Must be declared before `slider`, whose initialiser looks the view up by this id.
    const ElementId id = listening("change", "macos_ns_slider");
    ui::DoubleSlider& slider = view<ui::DoubleSlider>(id);
};

TEST_F(SliderTest, ReadsNumbersLenientlyAndInAnyOrder) {
    set(id, "value", "40");
    // The default range ends at 1, so 40 is cut to it. The wanted value is kept, though, and shows
    // once the range has room.
    EXPECT_EQ(slider.number(), 1);
    set(id, "minimum", "-50");
    set(id, "maximum", "50");
    EXPECT_EQ(slider.number(), 40);

    // The number at the start of the text counts and the rest is ignored. Text without a usable
    // number gives 0, which is not an end of the range here, nor the value before it.
    for (const auto& [text, number] :
         {std::pair{" +2.5 km", 2.5}, {"abc", 0}, {"-1e1x", -10}, {"nan", 0}, {"0.123456789", 0.123456789}, {"", 0}}) {
        set(id, "value", text);
        EXPECT_EQ(slider.number(), number) << text;
    }
    EXPECT_EQ(takeEvents(), SentEvents{});
}

TEST_F(SliderTest, StepsRestrictItToTicksThatAreExact) {
    set(id, "minimum", "1");
    set(id, "maximum", "10");
    set(id, "steps", "10");
    slider.setFocus();
    SentEvents expected;
    // Ten ticks from 1 to 10 are 1 apart, and with no value set the slider starts at the minimum.
    // The events are compared as text, so any rounding error in a tick would show.
    for (int number = 2; number <= 10; ++number) {
        type(slider, Qt::Key_Right);
        expected.push_back({id, "change", std::to_string(number) + ".0"});
    }
    EXPECT_EQ(takeEvents(), expected);

    set(id, "value", "6");
    set(id, "steps", "2.9");
    // 2.9 counts as two steps, so only 1 and 10 remain, and 6 is nearer to 10. Without steps the
    // wanted 6 returns.
    EXPECT_EQ(slider.number(), 10);
    set(id, "steps", "0");
    EXPECT_EQ(slider.number(), 6);
}

TEST_F(SliderTest, JumpsToAClickAndFollowsTheDragWhateverTheScriptEchoes) {
    press(slider, at(0.5));
    move(slider, at(0.75));
    const SentEvents moves = takeEvents();
    // The press already moves the handle and sends a change, and the move sends the second.
    ASSERT_EQ(moves.size(), 2);
    EXPECT_NEAR(std::stod(*moves[0].value), 0.5, 0.02);
    const double dragged = std::stod(*moves[1].value);
    EXPECT_NEAR(dragged, 0.75, 0.03);

    set(id, "value", *moves[0].value);
    // The echo of the press arrives after the handle has moved on, and must not pull it back.
    EXPECT_EQ(slider.number(), dragged);
    release(slider, at(0.75));
    EXPECT_EQ(slider.number(), dragged);

    press(slider, at(0.75));
    move(slider, at(1.5));
    set(id, "value", "0.125"); // no echo, but a decision
    EXPECT_EQ(slider.number(), 1);
    release(slider, at(1.5));
    EXPECT_EQ(slider.number(), 0.125);
    // Pressing where the handle already stands sends nothing, and neither does taking the script's
    // 0.125 on release. Only the move to the end is reported.
    EXPECT_EQ(takeEvents(), (SentEvents{{id, "change", "1.0"}}));
}

TEST_F(SliderTest, LateEchoesOfArrowKeysNeverSetItBack) {
    set(id, "maximum", "10");
    set(id, "steps", "11");
    slider.setFocus();
    for (int press = 0; press < 3; ++press)
        type(slider, Qt::Key_Right);
    set(id, "value", "1");
    // The keys sent 1, 2 and 3, so "1" is the echo of the first.
    EXPECT_EQ(slider.number(), 3);

    // The key stays down until the release below. Meanwhile even the decision for 8 has to wait.
    QTest::keyPress(&slider, Qt::Key_Right);
    for (const char* value : {"3", "8"}) { // an echo out of turn, then a decision
        set(id, "value", value);
        EXPECT_EQ(slider.number(), 4) << value;
    }
    QTest::keyRelease(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.number(), 8);
}

TEST_F(SliderTest, KeepsOnlyTheNewestMovesForTheirEchoes) {
    set(id, "maximum", "100");
    set(id, "steps", "101");
    slider.setFocus();
    // The keys go up to 100, down to 0 and up to 60, so 5 is sent three times, as moves 5, 195 and
    // 205.
    for (const auto& [key, presses] : {std::pair{Qt::Key_Right, 100}, {Qt::Key_Left, 100}, {Qt::Key_Right, 60}}) {
        for (int press = 0; press < presses; ++press)
            type(slider, key);
    }
    set(id, "value", "5"); // of the 260 moves it keeps the newest 256, so the fifth is the oldest, whose echo this is
    EXPECT_EQ(slider.number(), 60);
}

TEST_F(SliderTest, ARefusedDragGoesBackEvenAfterPassingWhereItBegan) {
    set(id, "steps", "3");
    set(id, "value", "0.5");
    press(slider, at(0.5));
    // The script answers each move with 0.5. The drag itself also passes 0.5, so the last answer
    // could be mistaken for an echo of that move, which would leave the handle at 0.
    for (const double share : {1.0, 0.5, 0.0}) {
        move(slider, at(share));
        set(id, "value", "0.5");
    }
    release(slider, at(0));
    EXPECT_EQ(slider.number(), 0.5);
}

TEST_F(SliderTest, Prefers280PointsAndYieldsToItsContainer) {
    EXPECT_EQ(slider.width(), 280);
    show(create("macos_ns_stack_view", {{"padding", "20"}}, {id}), {280, 100});
    // The container leaves 280 - 2 * 20 = 240, less than the slider prefers.
    EXPECT_EQ(slider.width(), 240);
}

TEST_F(ChoiceTest, TheWheelPassesOverSlidersAndPopUps) {
    const Ids controls = {
        listening("change", "macos_ns_slider", {{"value", "0.5"}}),
        listening("change", "macos_ns_pop_up_button", {{"options", R"(["a","b"])"}, {"selected", "a"}})};
    showColumn(controls);
    for (const ElementId id : controls) {
        // Focus must not make a difference: turning the wheel to scroll a page must not change a
        // control on the way.
        view(id).setFocus();
        QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view(id), &wheel);
        // Qt events start out accepted, so the control has to ignore this one, which lets a
        // surrounding view scroll.
        EXPECT_FALSE(wheel.isAccepted());
    }
    EXPECT_EQ(takeEvents(), SentEvents{});
}

} // namespace
} // namespace shell
