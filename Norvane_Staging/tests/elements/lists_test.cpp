/*
 * Drives the table and the source list through their JSON attributes and through simulated mouse
 * and key input, then compares the selection, the columns, the menu and the events sent. A shared
 * base fixture creates the list and a menu; the two derived fixtures add columns or buttons and
 * fill in the rows. Mouse input goes to the viewport and keys go to the list itself. The tests
 * separate what the script sets, which sends no event, from what the user does, which does. Taking
 * the events at the end of a test therefore also proves that nothing extra was sent.
 */
#include "RendererFixture.h"
#include "os/preferences.h"
#include "shell/elements/macos_ns_menu.h"
#include "ui/plate.h"
#include "ui/row_view.h"

#include <QHeaderView>
#include <QScrollBar>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

namespace shell {
namespace {

using Rows = ui::RowView::Rows;
using testing::HasSubstr;

// The members are initialised in the order of their declaration: the view is looked up by id and
// the viewport comes from the view, so that order has to stay.
class ListTest : public RendererFixture {
protected:
    explicit ListTest(const std::string& kind) : id(create(kind)) {}

    // Puts a comma before each entry but the first, so a count of 2 gives [a,b] and a count of 0
    // gives the valid empty array [].
    template <typename MakeEntry>
    static std::string listOf(int count, MakeEntry makeEntry) {
        std::string entries;
        for (int index = 0; index < count; ++index)
            entries += (index ? "," : "") + makeEntry(index);
        return "[" + entries + "]";
    }

    // The point is in viewport coordinates. With table rows 24 high, row 2 covers 48 to 71 and the
    // point is at y 59. A row that is scrolled away gives a point outside the viewport.
    QPoint on(int row) const { return {30, list.rowRect(row).center().y()}; }
    // The whole rectangle has to fit, so a row that is cut off at an edge does not count.
    bool isInView(int row) const { return rows.rect().contains(list.rowRect(row)); }
    QMenu& menu() const { return element<MacosNsMenu>(menuId).menu(); }

    const ElementId id;
    const ElementId menuId = create("macos_ns_menu", {}, {create("macos_ns_menu_item", {{"title", "Open"}})});
    ui::RowView& list = view<ui::RowView>(id);
    QWidget& rows = *list.viewport();
};

class TableTest : public ListTest {
protected:
    TableTest() : ListTest("macos_ns_table_view") {
        listen(id, "selection");
        set(id, "columns", columns);
        setRows(6);
        show(id);
    }

    // Rows differ only in their name and share one identifier, so a test can tell them apart by
    // title or position alone.
    void setRows(int count) {
        set(id, "rows", listOf(count, [](int row) {
                return fmt::format(R"({{"identifier":"i","name":"Row {}","size":"big","status":"new","imported":"now",
                                        "device":"disk","alsoIn":"none","symbol":"info"}})",
                                   row);
            }));
    }

    /// The titles and widths from left to right, without the last width, which is whatever is left.
    std::string arrangement() const {
        std::string text;
        for (int place = 0; place < header.count(); ++place) {
            // The place is where the user sees the column and the result is its index in the
            // model; the two differ once a title has been dragged.
            const int column = header.logicalIndex(place);
            text += list.model()->headerData(column, Qt::Horizontal).toString().toStdString();
            text += place + 1 < header.count() ? fmt::format(" {} ", header.sectionSize(column)) : "";
        }
        return text;
    }

    // The widths add up to 210, and the first two borders lie at 120 and 150. The tests below rely
    // on both when they scroll and drag.
    static constexpr const char* columns = R"([{"key":"name","title":"Name","width":120},
        {"key":"size","title":"Size","width":30},{"key":"symbol","title":"Symbol","width":60}])";
    QHeaderView& header = *list.header();
};

TEST_F(TableTest, ShowsEachMemberUnderItsKeyAndFillsItsWidth) {
    QStringList cells;
    for (int column = 0; column < header.count(); ++column)
        cells.append(list.model()->index(4, column).data().toString());
    EXPECT_EQ(cells.join(u'|'), "Row 4|big|");
    EXPECT_EQ(list.rowRect(4), QRect(0, 4 * 24, header.length(), 24));

    // The window is narrower than the 210 of the columns, so what does not fit has to be reachable
    // by scrolling.
    show(id, {150, 300});
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 210 - rows.width());
}

TEST_F(TableTest, SendsTheUsersSelectionAndKeepsItAcrossUpdates) {
    click(rows, on(2));
    click(rows, on(0), Qt::ControlModifier);
    // New rows and the same columns arrive while rows 0 and 2 are selected; neither may clear the
    // selection or send an event.
    setRows(7);
    set(id, "columns", columns);
    EXPECT_EQ(list.selectedRows(), (Rows{0, 2}));

    click(rows, on(3));
    set(id, "selected", "[3]"); // the script's echo must not lose the keyboard's place
    type(list, Qt::Key_Down, Qt::ShiftModifier);
    click(rows, {30, rows.height() - 5});

    // One event for each user action, with the rows in ascending order even though row 2 was
    // clicked before row 0. The click below the last row sends the empty selection.
    SentEvents expected;
    for (const char* selection : {"2", "0,2", "3", "3,4", ""})
        expected.push_back({id, "selection", selection});
    EXPECT_EQ(takeEvents(), expected);
}

TEST_F(TableTest, TheScriptsSelectionWaitsForItsRowsAndSendsNothing) {
    set(id, "selected", "[-1,90,50]");
    // None of these is an array of whole numbers. They must not replace the request above either,
    // since it still takes effect once there are 100 rows.
    for (const char* malformed : {"[1.5]", "1", R"(["1"])"})
        set(id, "selected", malformed);
    EXPECT_EQ(list.selectedRows(), Rows{});

    setRows(100);
    EXPECT_EQ(list.selectedRows(), (Rows{50, 90}));
    EXPECT_TRUE(isInView(50));
    // Shrinking to 3 rows drops the selection but not the request: with 60 rows, 50 exists again
    // while 90 is still out of range.
    setRows(3);
    setRows(60);
    EXPECT_EQ(list.selectedRows(), Rows{50});
    EXPECT_EQ(takeEvents(), SentEvents{});
}

TEST_F(TableTest, ActivatesARowByDoubleClickOrReturn) {
    Ids buttons;
    // The text element comes first to show that children of other kinds are not counted as rows:
    // row 3 still belongs to buttons[3].
    Ids children = {create("#text")};
    for (int row = 0; row < 5; ++row) {
        buttons.push_back(listening("press", "macos_ns_button"));
        children.push_back(create("macos_ns_table_row", {}, {buttons.back()}));
    }
    setChildren(id, children);
    const ElementId primary = listening("press", "macos_ns_button", {{"primary", "true"}});
    show(create("macos_ns_stack_view", {{"distribution", "fill"}}, {id, primary}));
    // Stops the selection events, so that only presses are left to compare.
    commit({ovrel::engine::SetupEventListener{id, "selection", false}});

    doubleClick(rows, on(3));
    doubleClick(rows, on(5)); // has no row element
    doubleClick(rows, {30, rows.height() - 5});
    // The double click below the rows has left nothing selected, so Return goes to the window's
    // primary button.
    type(list, Qt::Key_Return);
    EXPECT_EQ(takeEvents(), (SentEvents{{buttons[3], "press"}, {primary, "press"}}));

    click(rows, on(4));
    click(rows, on(1), Qt::ControlModifier);
    // Two rows are selected but one button is pressed, that of row 1, which is both the lower row
    // and the one clicked last.
    type(list, Qt::Key_Enter);
    EXPECT_EQ(takeEvents(), (SentEvents{{buttons[1], "press"}}));
}

TEST_F(TableTest, ARightClickOpensTheRowsMenuWithoutSelectingIt) {
    setChildren(id, {create("macos_ns_table_row"), create("macos_ns_table_row", {}, {menuId})});
    // Row 0 has a row element without a menu and row 2 has no row element at all.
    for (const int row : {0, 2})
        rightClick(rows, on(row));
    EXPECT_FALSE(menu().isVisible());
    rightClick(rows, on(1));
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(takeEvents(), SentEvents{});
}

using ListDeathTest = RendererFixture;

TEST_F(ListDeathTest, RowsFromAnotherThreadEndTheProcessInEveryBuild) {
    // The application has threads of its own, and a child forked from it could start no thread under the sanitizer.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* kind : {"macos_ns_table_view", "macos_ns_source_list"}) {
        const ElementId id = create(kind);
        // The statement runs in a child process, so its end leaves this one alive to try the
        // second kind.
        EXPECT_DEATH(std::thread([&] { set(id, "rows", "[]"); }).join(), "runs off the main thread") << kind;
    }
}

TEST_F(TableTest, BadRowsOrColumnsAreLoggedAndLeaveItWithoutThem) {
    set(id, "rows", "[]");
    EXPECT_EQ(logged(), "");
    // Valid rows come first, so that a count of 0 afterwards shows that the bad ones removed them.
    setRows(2);
    set(id, "rows", R"([{"identifier":"i"}])");
    EXPECT_THAT(logged(), HasSubstr("the table rows are not valid: entry 0 has no text \"name\"\n"));
    EXPECT_EQ(list.rowCount(), 0);

    set(id, "columns", R"([{"key":"name","title":"Name","width":"30"}])");
    EXPECT_THAT(logged(), HasSubstr("the table columns are not valid\n"));
    EXPECT_EQ(header.count(), 0);
}

TEST_F(TableTest, RemembersTheUsersColumnsUnderTheirKeys) {
    QWidget& titles = *header.viewport();
    click(titles, {60, 5});
    EXPECT_EQ(os::preference("ovrel.table.name.size.symbol"), std::nullopt);

    // Both drags ask for less than the header allows. Size would shrink from 30 to 6 and stays at
    // 30; Name would shrink from 120 to 11 and stops at 48.
    drag(titles, {149, 5}, {125, 5});
    drag(titles, {119, 5}, {10, 5});
    EXPECT_EQ(arrangement(), "Name 48 Size 30 Symbol");
    // Symbol now starts at 78, so x 100 is inside its title and not on a border: this drag moves
    // the column instead of resizing one.
    drag(titles, {100, 5}, {2, 5});
    EXPECT_EQ(arrangement(), "Symbol 60 Name 48 Size");
    EXPECT_NE(os::preference("ovrel.table.name.size.symbol"), std::nullopt);

    set(id, "columns", R"([{"key":"size","title":"Size","width":70},{"key":"name","title":"Name","width":90}])");
    EXPECT_EQ(arrangement(), "Size 70 Name");
    set(id, "columns", columns);
    EXPECT_EQ(arrangement(), "Symbol 60 Name 48 Size");

    // The saved arrangement names one column of three, so it is not applied, and the widths from
    // the attribute come back.
    ASSERT_TRUE(os::setPreference("ovrel.table.name.size.symbol", R"([{"key":"size"}])"));
    set(id, "columns", columns);
    EXPECT_EQ(arrangement(), "Name 120 Size 30 Symbol");
}

class SourceListTest : public ListTest {
protected:
    static constexpr int disabledRow = 1;
    static constexpr int staleRow = 2;

    // There are four buttons for five rows, which leaves row 4 without one. The list is not shown
    // here, because some tests set the selection before it appears.
    SourceListTest() : ListTest("macos_ns_source_list") {
        for (int row = 0; row < 4; ++row)
            buttons.push_back(listening("press", "macos_ns_button"));
        setChildren(id, {menuId});
        setChildren(id, buttons); // the menu stays
        setRows(5);
    }

    void setRows(int count) {
        set(id, "rows", listOf(count, [](int row) {
                return fmt::format(R"({{"identifier":"i","name":"Row {}","detail":"d","icon":"info","stale":{},
                                        "disabled":{}}})",
                                   row, row == staleRow, row == disabledRow);
            }));
    }

    Ids buttons;
};

TEST_F(SourceListTest, TheScriptSelectsAnyRowSilentlyEvenBeforeItExistsOrShows) {
    set(id, "selected", "20");
    setRows(30);
    show(id, {200, 120});
    EXPECT_TRUE(isInView(20));

    // The cases build on each other. Text that is no number keeps the last selection, -1 clears
    // it, and 4294967296, which is 2 to the power 32, must not wrap round to row 0.
    const std::pair<const char*, Rows> cases[] = {
        {"first", {20}}, {"+1", {disabledRow}}, {"", {disabledRow}}, {"-1", {}}, {"4294967296", {}}};
    for (const auto& [value, expected] : cases) {
        set(id, "selected", value);
        EXPECT_EQ(list.selectedRows(), expected) << value;
    }
    EXPECT_EQ(takeEvents(), SentEvents{});
}

TEST_F(SourceListTest, TheUserChoosesOnlyEnabledRows) {
    set(id, "selected", "1");
    show(id);
    click(rows, on(0));
    click(rows, on(disabledRow));
    EXPECT_EQ(list.selectedRows(), Rows{0});
    // Moves from row 0 past the disabled row 1 to row 2, whose button is pressed.
    type(list, Qt::Key_Down);
    click(rows, on(4)); // has no button
    EXPECT_EQ(takeEvents(), (SentEvents{{buttons[0], "press"}, {buttons[2], "press"}}));

    // The script's value is still 1, so an update of the rows replaces the user's choice with it.
    setRows(5);
    EXPECT_EQ(list.selectedRows(), Rows{1}) << "the script never agreed";
}

TEST_F(SourceListTest, TheMenuOfANewlyChosenRowWaitsForTheScript) {
    show(id);
    for (const QPoint nowhere : {on(disabledRow), on(4), QPoint(30, rows.height() - 5)})
        rightClick(rows, nowhere);
    EXPECT_EQ(list.selectedRows(), Rows{});

    // The row looks selected at once, but the menu opens only when the script's value names it
    // too. An answer for row 0 in between neither opens nor cancels it.
    rightClick(rows, on(2));
    EXPECT_EQ(list.selectedRows(), Rows{2});
    set(id, "selected", "0");
    EXPECT_FALSE(menu().isVisible());
    set(id, "selected", "2");
    EXPECT_TRUE(menu().isVisible());
    // Rows are 50 high here, so 3 * 50 is the lower edge of row 2.
    EXPECT_EQ(menu().pos(), rows.mapToGlobal(QPoint(24, 3 * 50)));
    menu().close();

    // The script already agrees on this row, so the menu opens without waiting, though the press
    // is sent again.
    rightClick(rows, on(2));
    EXPECT_TRUE(menu().isVisible());
    menu().close();

    // No new selected value arrives for row 3; renewing the children is enough to open the menu.
    rightClick(rows, on(3));
    setChildren(id, buttons);
    EXPECT_TRUE(menu().isVisible());
    EXPECT_EQ(takeEvents(), (SentEvents{{buttons[2], "press"}, {buttons[2], "press"}, {buttons[3], "press"}}));
}

TEST_F(SourceListTest, RemovalCancelsAMenuThatWasAboutToOpen) {
    show(id);
    rightClick(rows, on(2));
    // The attribute alone would open the menu, as in the test above. The removal in the same
    // commit has to win.
    commit({ovrel::engine::Attribute{id, "selected", "2"}, ovrel::engine::Remove{id}});
    EXPECT_FALSE(menu().isVisible());
}

TEST_F(SourceListTest, AStaleRowIsYellowUnlessSelected) {
    show(id);
    EXPECT_TRUE(shows(list, ui::colour(ui::Colour::Yellow)));
    set(id, "selected", std::to_string(staleRow));
    EXPECT_FALSE(shows(list, ui::colour(ui::Colour::Yellow)));
}

TEST_F(SourceListTest, DrawsNoFocusRing) {
    set(id, "selected", "0");
    QWidget& window = show(id);
    const QImage unfocused = picture(list);
    type(list, Qt::Key_Tab);
    // Without the focus the two pictures would match for the wrong reason.
    ASSERT_TRUE(ui::showsFocus(list));
    EXPECT_EQ(picture(list), unfocused);
    EXPECT_EQ(window.focusWidget(), &list);
}

// The number 1 is not accepted as a flag. Unlike the table, which ends up empty after bad rows,
// this list keeps its five.
TEST_F(SourceListTest, BadRowsAreLoggedAndChangeNothing) {
    set(id, "rows", R"([{"identifier":"i","name":"n","detail":"d","icon":"","stale":false,"disabled":1}])");
    EXPECT_THAT(logged(), HasSubstr("the source list rows are not valid: entry 0 has no flag \"disabled\"\n"));
    EXPECT_EQ(list.rowCount(), 5);
}

} // namespace
} // namespace shell
