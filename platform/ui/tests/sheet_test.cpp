/*
 * Tests a sheet that lies inside its window: its place, its hold on what is behind it, and its
 * end. The fixture puts the focus on a button behind before it begins the sheet, so that a test
 * can see the focus return.
 */
#include "ui/sheet.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace ui {
namespace {

class InsetSheetTest : public testing::Test {
protected:
    InsetSheetTest() {
        window.resize(400, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 45'000));
        behind.setFocus();
        sheet.setWantedSize({200, 100});
        sheet.begin(window);
    }

    // `QApplication` keeps a reference to the count, so the count comes first. The widgets come
    // after the application that they need.
    int argumentCount = 0;
    QApplication application{argumentCount, nullptr};
    QWidget window;
    QPushButton behind{&window};
    Sheet sheet{Sheet::Form::Inset};
    QPushButton inside{&sheet};
};

TEST_F(InsetSheetTest, HangsFromTheTopAndStaysWithinItsWindow) {
    EXPECT_EQ(sheet.geometry(), QRect(100, 0, 200, 100));
    // The margins are 12 on either side and 24 below: 124 - 24 = 100 and 100 - 24 = 76.
    window.resize(124, 100);
    EXPECT_EQ(sheet.geometry(), QRect(12, 0, 100, 76));
}

TEST_F(InsetSheetTest, BlocksItsWindowUntilItEndsWithTheSheetsOnIt) {
    QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
    EXPECT_TRUE(inside.hasFocus());
    EXPECT_FALSE(behind.isEnabled());
    EXPECT_FALSE(window.close());

    Sheet second(Sheet::Form::Inset);
    second.begin(sheet);
    EXPECT_EQ(attachedSheet(sheet), &second);
    EXPECT_FALSE(inside.isEnabled());

    sheet.end();
    EXPECT_FALSE(second.isVisible());
    EXPECT_TRUE(behind.hasFocus());
    EXPECT_TRUE(window.close());
}

} // namespace
} // namespace ui
