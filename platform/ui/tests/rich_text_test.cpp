/*
 * Checks the rich text reader from three sides: the text that comes out, the styles and spacing
 * that go with it, and how it copes with damaged input. `plainText` flattens a result or its error
 * into one string, so that one table can hold both kinds of case.
 */
#include "ui/rich_text.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>

namespace ui {
namespace {

/// Paragraphs joined by "¶", or the error.
std::string plainText(std::string_view bytes) {
    const auto text = readRichText(bytes);
    if (!text)
        return text.error();
    QStringList paragraphs;
    for (const auto& paragraph : text->paragraphs) {
        paragraphs.emplace_back();
        for (const auto& run : paragraph.runs)
            paragraphs.back() += run.text;
    }
    return paragraphs.join(u'¶').toStdString();
}

TEST(RichText, ReadsTheTextAndNothingElse) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{\\rtf1\\ansi one\\par\ntw\r\no\\par\\par three\\\nfour\\par}", "one¶two¶¶three¶four"},
        {R"({\rtf1{\fonttbl{\f0 Sans;}}{\*\unknown hidden\par}{\info{\title T}}\unknown12 shown})", "shown"},
        {R"({\rtf1 \{a\\b\}\tab\emdash\line <b>&amp;})", "{a\\b}\t—\u2028<b>&amp;"},
        {R"({\rtf1 \'a9\'80\'9f\'e9})", "©€Ÿé"},
        {R"({\rtf1 \u8364?x{\uc0\u-10180\u-8435 y}\uc2\u233\'65\'65z{\u233}w})", "€x🌍yézéw"},
        {"plain", "the text is not rich text"},
        {R"({\rtf1 {cut short\)", "the rich text ends inside a group"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(plainText(bytes), expected) << bytes;
}

TEST(RichText, StylesEndWithTheirGroupOrTheirReset) {
    const auto text = readRichText(R"({\rtf1\sb40\sa120\fs30 a{\b\i\ul b\b0\ulnone c}d\par\pard\plain e\fs99999 f})");
    ASSERT_TRUE(text);
    ASSERT_EQ(text->paragraphs.size(), 2);

    std::vector<RichText::Style> styles;
    for (const auto& paragraph : text->paragraphs)
        for (const auto& run : paragraph.runs)
            styles.push_back(run.style);
    // `\fs` counts half points, so 30 gives 15. `\plain` goes back to 12, and 99999 is cut to 144.
    const std::vector<RichText::Style> expected{{.size = 15},
                                                {.size = 15, .bold = true, .italic = true, .underlined = true},
                                                {.size = 15, .italic = true},
                                                {.size = 15},
                                                {.size = 12},
                                                {.size = 144}};
    EXPECT_EQ(styles, expected);
    // `\sb` and `\sa` count twentieths of a point: 40 gives 2 and 120 gives 6.
    EXPECT_EQ(text->paragraphs[0].spacing.before, 2);
    EXPECT_EQ(text->paragraphs[0].spacing.after, 6);
    EXPECT_EQ(text->paragraphs[1].spacing.after, 0);
}

TEST(RichText, MutatedTextGivesAnErrorOrSizesThatCanBeSet) {
    const std::string sound = R"({\rtf1{\fonttbl{\f0 S;}}\sa120\fs24 a{\b\uc1\u8364?\'a9}\sb20\fs999 b\par c})";
    constexpr std::string_view troublesome = "{}\\'-*u9\xff\x85";
    // The fixed seed lets a failing round be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes = sound;
        // Each edit takes away at most 2 bytes and puts in 1 to 8, so the text never becomes empty
        // and the remainder by its size stays valid.
        for (int edit = 0; edit < 4; ++edit)
            bytes.replace(random() % bytes.size(), random() % 3, random() % 8 + 1,
                          troublesome[random() % troublesome.size()]);
        // An error becomes a text without paragraphs, which passes the checks below.
        const RichText text = readRichText(bytes).value_or(RichText{});
        for (const auto& paragraph : text.paragraphs) {
            ASSERT_TRUE(paragraph.spacing.after >= 0 && paragraph.spacing.after <= 144) << bytes;
            for (const auto& run : paragraph.runs)
                ASSERT_TRUE(run.style.size >= 1 && run.style.size <= 144) << bytes;
        }
    }
    EXPECT_FALSE(readRichText("{\\rtf1" + std::string(200'000, '{')));
}

} // namespace
} // namespace ui
