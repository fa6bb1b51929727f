/*
 * Checks the elements that show text or small pictures: labels, glyphs, the spinner, the info grid
 * and the text view. Each test creates its elements, shows them, changes attributes and then
 * compares sizes, rendered pictures or the text itself. Several of them set an unusable value
 * after a good one, to show that the good one stays.
 */
#include "RendererFixture.h"
#include "test_support/eventually.h"
#include "ui/theme.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

#include <gmock/gmock.h>

namespace shell {
namespace {

using TextTest = RendererFixture;

const std::string longText = "An Earth-sized world that keeps living while you look elsewhere.";

TEST_F(TextTest, ALabelIsOnePlainLineUntilItWraps) {
    const ElementId plain = create("#text", {{"text", "<b>&x</b>"}});
    const ElementId label = create("macos_ns_text_field", {{"text", longText + "\nMore"}});
    // The markup has to appear as it is written, so the width is compared with that of the raw
    // characters. The second label is cut to one line in spite of its line break.
    showColumn({plain, label}, {150, 300});
    const QFontMetrics metrics = view(plain).fontMetrics();
    EXPECT_NEAR(view(plain).width(), metrics.horizontalAdvance("<b>&x</b>"), 1);
    EXPECT_EQ(view(label).size(), QSize(150, view(plain).height()));

    set(label, "wraps", "false");
    EXPECT_EQ(view(label).width(), 150);
    // With wraps set, the long sentence and the line after the break need at least four lines at a
    // width of 150.
    EXPECT_GE(view(label).height(), 4 * metrics.height());
}

TEST_F(TextTest, OnlyASelectableLabelCanBeSelected) {
    const ElementId label = create("macos_ns_text_field", {{"text", "Pangaea"}});
    showColumn({label});
    // The value 1 does not switch selection on, but true does; the double click then selects the
    // word under it.
    for (const auto& [flag, selected] : {std::pair{"1", ""}, {"true", "Pangaea"}}) {
        set(label, "selectable", flag);
        doubleClick(view(label), view(label).rect().center());
        EXPECT_EQ(view<QLabel>(label).selectedText(), selected);
    }
}

TEST_F(TextTest, ColoursAndFontsFollowAChangeOfTheme) {
    const ElementId title = create("macos_ns_text_field", {{"text", "Title"}, {"font", "largeTitle"}});
    const ElementId faint = create("macos_ns_text_field", {{"text", "Faint"}, {"color", ""}});
    const ElementId glyph = create("macos_ns_glyph", {{"name", "info"}, {"size", "48"}, {"color", "systemRed"}});
    const ElementId button = create("macos_ns_button", {{"glyph", "refresh"}});
    showColumn({title, faint, glyph, button});
    // Kept from before the change, because the same colour name gives another red on the dark
    // palette.
    const QColor redOnLight = ui::colour(ui::Colour::Red);
    EXPECT_TRUE(shows(view(glyph), redOnLight));

    const QColor ink(Qt::green);
    QPalette dark(Qt::black);
    dark.setColor(QPalette::WindowText, ink);
    QApplication::setPalette(dark);
    QApplication::setFont(QFont(QApplication::font().family(), 30));
    // The new palette and font reach the widgets through events, which have to be handled before
    // anything is compared.
    settle();

    // The large title is twice the application's font size, so 30 gives 60.
    EXPECT_EQ(view(title).font().pointSizeF(), 60);
    EXPECT_TRUE(shows(view(title), ink));
    // The faint text is the ink at about 65 per cent over black: 0.65 * 255 is close to 166.
    EXPECT_TRUE(shows(view(faint), QColor(0, 166, 0)));
    EXPECT_FALSE(shows(view(faint), ink));
    EXPECT_TRUE(shows(view(glyph), ui::colour(ui::Colour::Red)));
    EXPECT_FALSE(shows(view(glyph), redOnLight));
    EXPECT_TRUE(shows(view(button), ink));
}

TEST_F(TextTest, AGlyphIsASquareOfItsSizeWithOrWithoutAnImage) {
    const ElementId glyph = create("macos_ns_glyph");
    showColumn({glyph});
    // Without a name the glyph takes no room. Any name, even one without an image, gives it the
    // default 16.
    EXPECT_EQ(view(glyph).size(), QSize(0, 0));
    set(glyph, "name", "missing");
    EXPECT_EQ(view(glyph).size(), QSize(16, 16));
    set(glyph, "size", "20");
    set(glyph, "size", " 30");
    EXPECT_EQ(view(glyph).size(), QSize(20, 20));

    // Taken at the final size of 20, since pictures of different sizes would differ in any case.
    const QImage blank = picture(view(glyph));
    for (const char* name : {"close", "refresh", "info", "warning"}) {
        set(glyph, "name", name);
        EXPECT_NE(picture(view(glyph)), blank) << name;
    }
}

TEST_F(TextTest, ASpinnerTurnsOnlyWhileAnimatingAndKeepsItsRoom) {
    const ElementId spinner = create("macos_ns_progress_indicator");
    showColumn({spinner});
    EXPECT_EQ(view(spinner).size(), QSize(16, 16));
    // An idle spinner keeps its 16 by 16 but draws nothing, so this picture also serves for the
    // stopped state at the end.
    const QImage blank = picture(view(spinner));

    set(spinner, "animating", "true");
    const QImage first = picture(view(spinner));
    EXPECT_NE(first, blank);
    // The next frame depends on time, so the events are handled again and again until the picture
    // changes.
    EXPECT_TRUE(test_support::eventually([&] {
        settle();
        return picture(view(spinner)) != first;
    }));

    set(spinner, "animating", "");
    EXPECT_EQ(picture(view(spinner)), blank);
}

TEST_F(TextTest, AnInfoGridLinesItsRowsUpAndKeepsThemOnBadInput) {
    const ElementId grid = create("macos_ns_info_grid");
    showColumn({grid}, {200, 300});
    set(grid, "rows", R"([{"label":"Seed","value":"7","more":1},{"label":"Land share","value":")" + longText + "\"}]");
    set(grid, "rows", R"([{"label":"Seed"}])");

    // The second value has a row without a value and is refused, so the two rows of the first are
    // still here: label, value, label, value.
    const auto labels = view(grid).findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 4);
    // The longer label sets the width of its column, and the shorter one is aligned with its right
    // edge.
    EXPECT_EQ(labels[2]->width(), labels[2]->sizeHint().width());
    EXPECT_EQ(labels[0]->geometry().right(), labels[2]->geometry().right());
    // The values start 10 to the right of the labels, and the second row starts 5 below the first.
    EXPECT_EQ(labels[3]->pos(), QPoint(labels[2]->width() + 10, labels[0]->height() + 5));
    EXPECT_EQ(labels[3]->geometry().right(), 199);

    set(grid, "rows", "[]");
    EXPECT_EQ(view(grid).height(), 0);
}

TEST_F(TextTest, ATextViewShowsAResourceFromItsBeginningAndKeepsItWhenTheNextIsMissing) {
    const ElementId id = create("macos_ns_text_view", {{"resource", "Acknowledgements"}});
    show(id);
    auto& text = view<QTextEdit>(id);
    // Scrolled away from the top, so that a failed load which reset the view would be noticed.
    text.verticalScrollBar()->setValue(100);
    set(id, "resource", "Credits");
    EXPECT_THAT(logged(), testing::EndsWith("load the Credits text\n"));
    EXPECT_THAT(text.toPlainText().toStdString(), testing::HasSubstr("\nlibsodium\n© 2013"));
    EXPECT_EQ(text.verticalScrollBar()->value(), 100);

    set(id, "resource", "Acknowledgements");
    // A load that succeeds goes back to the beginning, even for the text that is already shown.
    EXPECT_EQ(text.verticalScrollBar()->value(), 0);
}

} // namespace
} // namespace shell
