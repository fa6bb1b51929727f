/*
 * Opens prompts and notices through the capabilities, works their sheets with simulated keys and
 * clicks, and compares the answers. A request only starts the sheet, so each test runs the event
 * loop until the sheet is there, ends it, then waits for the answer.
 */
#include "capabilities/CapabilityFixture.h"
#include "ui/sheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace shell {
namespace {

class Prompts : public CapabilityFixture {
protected:
    ui::Sheet& sheetOn(const QWidget& parent) {
        EXPECT_TRUE(runUntil([&] { return ui::attachedSheet(parent); }));
        return *ui::attachedSheet(parent);
    }

    // The title must match exactly, and the return leaves after the first such button, so the
    // failure below is reached only when none matches.
    static void click(const QWidget& alert, const QString& title) {
        for (QPushButton* button : alert.findChildren<QPushButton*>())
            if (button->text() == title)
                return QTest::mouseClick(button, Qt::LeftButton);
        ADD_FAILURE() << "no button " << title.toStdString();
    }

    // Held by pointer so that a test can destroy it under an open sheet. The base class is built
    // first and destroyed last, which gives the widget the QApplication it needs throughout.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
};

// An accepted empty text answers "", which differs from the null of a cancelled prompt. The case
// that destroys the window has to stay last, because the others need it as the sheet's parent.
TEST_F(Prompts, AskingAnswersTheTextOrNullByHowTheSheetEnds) {
    const struct {
        const char* typed;
        std::function<void(ui::Sheet&)> end;
        Json answer;
    } cases[] = {
        {"secret", [](ui::Sheet& sheet) { QTest::keyClick(sheet.focusWidget(), Qt::Key_Return); }, "secret"},
        {"", [](ui::Sheet& sheet) { click(sheet, "Continue"); }, ""},
        {"secret", [](ui::Sheet& sheet) { click(sheet, "Cancel"); }, nullptr},
        {"secret", [](ui::Sheet& sheet) { QTest::keyClick(sheet.focusWidget(), Qt::Key_Escape); }, nullptr},
        {"secret", [this](ui::Sheet&) { window.reset(); }, nullptr},
    };
    window->show();
    for (const auto& [typed, end, answer] : cases) {
        // The markup in the title is there to show that the label takes it as plain text.
        const auto id = start("promptText", {{"title", "<b>Key</b>"}, {"placeholder", "hint"}, {"secure", true}});
        ui::Sheet& sheet = sheetOn(*window);
        auto* field = qobject_cast<QLineEdit*>(sheet.focusWidget());
        ASSERT_TRUE(field);
        QTest::keyClicks(field, typed);
        // The field displays something other than what was typed, yet the answer below is the real
        // text.
        EXPECT_FALSE(field->displayText().contains("secret"));
        EXPECT_EQ(field->placeholderText(), "hint");
        EXPECT_EQ(sheet.findChild<QLabel*>()->textFormat(), Qt::PlainText);
        end(sheet);
        EXPECT_EQ(answerTo(id), answer);
    }
}

TEST_F(Prompts, TheMessageIsSetSmallerThanTheBoldTitle) {
    window->show();
    start("notice", {{"title", "Done"}, {"message", "All is well."}});
    const QList<QLabel*> lines = sheetOn(*window).findChildren<QLabel*>();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0]->text(), "Done");
    EXPECT_TRUE(lines[0]->font().bold());
    EXPECT_EQ(lines[1]->text(), "All is well.");
    EXPECT_FALSE(lines[1]->font().bold());
    EXPECT_LT(lines[1]->font().pointSizeF(), lines[0]->font().pointSizeF());
}

// The notice becomes a sheet of the question's sheet, hence the nested search. Quitting answers
// the question with null, like a cancel, while a notice answers true however it ends.
TEST_F(Prompts, ASecondOpensOnTheFirstAndQuittingEndsThemAll) {
    window->show();
    const auto question = start("promptText");
    const auto notice = start("notice");
    sheetOn(sheetOn(*window));

    call("quit");
    // QApplication::exit does nothing to a loop that is not running, so this returns only if
    // quitting takes effect after exec has begun.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(answerTo(question), nullptr);
    EXPECT_EQ(answerTo(notice), true);
}

// The fixture's window exists but is never shown, so it does not count as a parent.
TEST_F(Prompts, WithoutAWindowAskingGivesNullAndANoticeStandsAlone) {
    EXPECT_EQ(await("promptText"), nullptr);

    const auto notice = start("notice", {{"title", "Done"}});
    ASSERT_TRUE(runUntil(QApplication::activeModalWidget));
    EXPECT_FALSE(isAnswered(notice));
    click(*QApplication::activeModalWidget(), "OK");
    EXPECT_EQ(answerTo(notice), true);
}

} // namespace
} // namespace shell
