/*
 * Checks how stacks, scroll views, split views, overlays and effect views arrange their children,
 * by exact rectangles in a window of known size. A test creates the leaves first, because a parent
 * takes its children's ids, then shows the root and reads the geometry of the children's views.
 * Later changes go through the fixture's helpers, which let layouts run before the next check. The
 * leaves are mostly empty stacks sized by padding alone, so the expected numbers do not depend on
 * a font.
 */
#include "RendererFixture.h"

#include <QScrollArea>
#include <QScrollBar>

namespace shell {
namespace {

// Sides given to `square` should be even: half goes to the padding on each edge, so 41 would come
// out as 40.
class ContainerTest : public RendererFixture {
protected:
    /// A view that wants to be a square.
    ElementId square(int side) { return create("macos_ns_stack_view", {{"padding", std::to_string(side / 2)}}); }

    // Each frame is relative to the view's own parent widget, and the result keeps the order of
    // the ids.
    std::vector<QRect> frames(const Ids& ids) const {
        std::vector<QRect> found;
        for (const ElementId id : ids)
            found.push_back(view(id).geometry());
        return found;
    }
};

// The default gap is 8, so the second square starts at 40 + 8 = 48. With padding 10 and spacing 2
// it starts at 10 + 40 + 2 = 52, as "abc" and "nan" leave the earlier values in force. A spacing
// of -5 acts as 0. Filling gives the last child the remaining height, 100 - 48 = 52. Centring puts
// 40 + 8 + 20 = 68 in the middle, from (100 - 68) / 2 = 16.
TEST_F(ContainerTest, AStackPlacesItsChildrenByItsAttributes) {
    const struct {
        // A list of pairs and not a map, because some cases repeat a name and depend on the order
        // in which the values are applied.
        Attributes attributes;
        std::vector<QRect> frames;
    } cases[] = {
        {{}, {{0, 0, 40, 40}, {0, 48, 20, 20}}},
        {{{"padding", "10"}, {"spacing", "2"}, {"spacing", "abc"}, {"padding", "nan"}},
         {{10, 10, 40, 40}, {10, 52, 20, 20}}},
        {{{"spacing", "-5"}}, {{0, 0, 40, 40}, {0, 40, 20, 20}}},
        {{{"distribution", "fill"}}, {{0, 0, 200, 40}, {0, 48, 200, 52}}},
        {{{"distribution", "fill"}, {"distribution", "pack"}}, {{0, 0, 40, 40}, {0, 48, 20, 20}}},
        {{{"distribution", "center"}}, {{0, 16, 40, 40}, {0, 64, 20, 20}}},
        {{{"alignment", "leading"}, {"orientation", "vertical"}}, {{80, 0, 40, 40}, {90, 48, 20, 20}}},
        {{{"orientation", "horizontal"}}, {{0, 0, 40, 40}, {48, 0, 20, 20}}},
        {{{"orientation", "horizontal"}, {"alignment", "center"}, {"distribution", "fill"}},
         {{0, 30, 40, 40}, {48, 40, 152, 20}}},
    };
    for (const auto& [attributes, expected] : cases) {
        const Ids children = {square(40), square(20)};
        // The menu between the squares must take neither room nor a second gap, or the second
        // square would start lower than 48.
        show(create("macos_ns_stack_view", attributes, {children[0], create("macos_ns_menu"), children[1]}),
             {200, 100});
        EXPECT_EQ(frames(children), expected) << testing::PrintToString(attributes);
    }
}

// The squares keep their 20 points at both ends. A spacer gets all the rest, 100 - 20 - 20 = 60,
// while the other kinds also lose two gaps of 8, which leaves 44.
TEST_F(ContainerTest, AFillingStackGivesItsRoomToTheFirstFlexibleChild) {
    const struct {
        const char* kind;
        Attributes attributes;
        QRect frame;
    } cases[] = {
        {"macos_ns_spacer", {}, {0, 20, 200, 60}}, // with no gaps around it
        {"macos_ns_scroll_view", {}, {0, 28, 200, 44}},
        {"macos_ns_stack_view", {{"distribution", "center"}}, {0, 28, 200, 44}},
    };
    for (const auto& [kind, attributes, frame] : cases) {
        const Ids children = {square(20), create(kind, attributes), square(20)};
        show(create("macos_ns_stack_view", {{"distribution", "fill"}}, children), {200, 100});
        EXPECT_EQ(frames(children), (std::vector<QRect>{{0, 0, 200, 20}, frame, {0, 80, 200, 20}})) << kind;
    }
}

// The inner stack is 5 + 40 + 5 = 50 wide and 5 + 40 + 8 + 20 + 5 = 78 high.
TEST_F(ContainerTest, ANestedStackFitsItsChildrenUnlessItsWidthIsFixed) {
    const ElementId first = square(40);
    const ElementId inner = create("macos_ns_stack_view", {{"padding", "5"}}, {first, square(20)});
    show(create("macos_ns_stack_view", {}, {inner}));
    EXPECT_EQ(view(inner).size(), QSize(50, 78));

    set(first, "hidden", "true");
    // A hidden child keeps its place in a stack, unlike in a scroll view, where the others close
    // up.
    EXPECT_EQ(view(inner).size(), QSize(50, 78));
    set(inner, "width", "120");
    // A fixed width leaves the height to the children.
    EXPECT_EQ(view(inner).size(), QSize(120, 78));
    set(inner, "width", "");
    // An empty width lifts the fixed one. A removed child, unlike a hidden one, gives up its room
    // and its gap: 5 + 20 + 5 = 30.
    remove(first);
    EXPECT_EQ(view(inner).size(), QSize(30, 30));
}

TEST_F(ContainerTest, InARowThatIsTooNarrowTheLabelGivesWayToTheValue) {
    const ElementId label = create("#text", {{"text", std::string(80, 'm')}});
    const ElementId value = create("#text", {{"text", "12 km"}});
    show(create("macos_ns_stack_view", {{"orientation", "horizontal"}, {"distribution", "fill"}},
                {label, create("macos_ns_spacer"), value}),
         {200, 40});
    // The expected width comes from the size hint, as the text's real width depends on the font.
    EXPECT_EQ(view(value).width(), view(value).sizeHint().width());
    EXPECT_EQ(view(value).x() + view(value).width(), 200);
    // The label starts at the row's left edge, so its width is also where it ends, and it must not
    // run into the value.
    EXPECT_LE(view(label).width(), view(value).x());
}

TEST_F(ContainerTest, AScrollViewIsAsHighAsItsContentAndNeverWiderThanItself) {
    const ElementId slider = create("macos_ns_slider");
    const ElementId text = create("#text", {{"wraps", "true"}, {"text", "word"}});
    const Ids children = {create("macos_ns_stack_view", {{"padding", "20"}}, {slider, text}), square(400), square(20)};
    const ElementId scroll = create("macos_ns_scroll_view", {}, children);
    show(scroll, {280, 200});
    const auto& area = view<QScrollArea>(scroll);
    // `QRect::bottom()` is the last row inside the rectangle, so one more gives the edge. It is a
    // lambda because the position must be read anew after each change.
    const auto bottom = [&] { return view(children[2]).geometry().bottom() + 1; };

    // The 40 is the stack's padding of 20 on both sides. The square of 400 is wider than the view,
    // yet it must not widen the content.
    EXPECT_EQ(view(slider).width(), area.viewport()->width() - 40);
    EXPECT_EQ(area.horizontalScrollBar()->maximum(), 0);
    // The scroll range is the content's height less the 200 points that are visible.
    EXPECT_EQ(area.verticalScrollBar()->maximum(), bottom() - 200);

    // Measured before the text grows, so that the next comparison holds for whatever font is in
    // use.
    const int oneLine = view(text).height();
    set(text, "text", QString("word ").repeated(40).toStdString());
    EXPECT_GT(view(text).height(), 3 * oneLine);
    EXPECT_EQ(area.verticalScrollBar()->maximum(), bottom() - 200);

    set(children[1], "hidden", "true");
    EXPECT_EQ(bottom(), view(children[0]).height() + 8 + 20);
}

TEST_F(ContainerTest, AScrollViewAsksForTheHeightOfWhatItShows) {
    const Ids children = {square(40), square(60), square(20)};
    const ElementId scroll = create("macos_ns_scroll_view");
    EXPECT_EQ(view(scroll).sizeHint(), QSize(0, 0));

    setChildren(scroll, children);
    // As wide as the widest child and as high as all of them with their gaps, 136. Hiding the
    // widest then takes its 60 points and one gap away and narrows the view to 40.
    EXPECT_EQ(view(scroll).sizeHint(), QSize(60, 40 + 8 + 60 + 8 + 20));
    set(children[1], "hidden", "true");
    EXPECT_EQ(view(scroll).sizeHint(), QSize(40, 40 + 8 + 20));
}

// The width of 701 leaves 700 for the panes beside a divider of one point, so a fixed 280 gives
// the other 420. "100" is no list and leaves the earlier widths in force. Without "trailing", the
// 280 goes to the first pane.
TEST_F(ContainerTest, ASplitViewFixesOnePaneOrLetsTheUserDragTheDivider) {
    const Ids panes = {square(20), square(20)};
    const ElementId split = create("macos_ns_split_view", {{"widths", "[280, 10]"}, {"fixed", "trailing"}}, panes);
    QWidget& window = show(split, {701, 100});
    set(split, "widths", "100");
    EXPECT_EQ(frames(panes), (std::vector<QRect>{{0, 0, 420, 100}, {421, 0, 280, 100}}));
    set(split, "fixed", "");
    EXPECT_EQ(frames(panes), (std::vector<QRect>{{0, 0, 280, 100}, {281, 0, 420, 100}}));

    set(split, "widths", "[]");
    drag(window, {351, 50}, {140, 50});
    // The first pane ends where the pointer was let go, and the second gets 701 - 140 - 1 = 560.
    EXPECT_EQ(frames(panes), (std::vector<QRect>{{0, 0, 140, 100}, {141, 0, 560, 100}}));

    // The second pane moves to the front, the old first one is no longer a child, and a third
    // child is more than the view shows.
    const Ids three = {panes[1], square(20), square(20)};
    setChildren(split, three);
    EXPECT_FALSE(view(panes[0]).isVisible());
    EXPECT_TRUE(view(panes[1]).isVisible());
    EXPECT_FALSE(view(three[1]).isVisible());
}

TEST_F(ContainerTest, AnOverlayIsFilledByItsChildrenAndPinsAToastAboveItsBottomEdge) {
    const ElementId content = square(40);
    const Ids layers = {square(20), create("macos_ns_toast", {}, {content})};
    QWidget& window = show(create("macos_ns_overlay", {}, layers), {200, 300});
    // The toast is centred, (200 - 40) / 2 = 80, and ends 20 above the bottom: 300 - 20 - 40 =
    // 240.
    EXPECT_EQ(frames(layers), (std::vector<QRect>{{0, 0, 200, 300}, {80, 240, 40, 40}}));
    // The point lies inside both layers, so this shows that the toast is on top.
    EXPECT_EQ(window.childAt(100, 260), &view(content));

    set(content, "padding", "100");
    // The content now wants 200 by 200. The toast keeps 20 free at each side, so it is only 160
    // wide, and it grows upwards to 300 - 20 - 200 = 80.
    EXPECT_EQ(view(layers[1]).geometry(), QRect(20, 80, 160, 200));
}

TEST_F(ContainerTest, AVisualEffectViewShowsOnlyItsFirstChild) {
    // The menu comes first but takes no place, so the first square counts as the first child.
    const Ids children = {create("macos_ns_menu"), square(20), square(20)};
    show(create("macos_ns_visual_effect_view", {}, children), {200, 100});
    EXPECT_EQ(view(children[1]).geometry(), QRect(0, 0, 200, 100));
    EXPECT_FALSE(view(children[2]).isVisible());
}

} // namespace
} // namespace shell
