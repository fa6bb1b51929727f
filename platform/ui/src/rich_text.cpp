/*
 * Turns the bytes of a Rich Text Format file into paragraphs of styled runs in one pass. `Reader`
 * cuts tokens off the front of the remaining bytes and keeps a stack of groups, whose top holds
 * the style, spacing and hiding in force. Control words change that top, end paragraphs or stand
 * for characters; characters go through `append`, which drops them or adds them to the open
 * paragraph. Reading ends when the stack is empty, and fails when the bytes run out before that.
 */
#include "ui/rich_text.h"

#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace ui {
namespace {

constexpr int largestHalfPoints = 288;
constexpr int widestSpacingTwips = 2880;
constexpr double twipsPerPoint = 20;

constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view digits = "0123456789";

/// Groups that begin with one of these hold no text for the reader.
constexpr auto hiddenDestinations = std::to_array<std::string_view>(
    {"*", "colortbl", "fonttbl", "footer", "footnote", "header", "info", "pict", "stylesheet"});

constexpr auto namedCharacters = std::to_array<std::pair<std::string_view, char16_t>>({
    {"\\", u'\\'},
    {"{", u'{'},
    {"}", u'}'},
    {"~", u'\u00a0'},
    {"_", u'\u2011'},
    {"line", u'\u2028'},
    {"tab", u'\t'},
    {"bullet", u'•'},
    {"emdash", u'—'},
    {"endash", u'–'},
    {"lquote", u'‘'},
    {"rquote", u'’'},
    {"ldblquote", u'“'},
    {"rdblquote", u'”'},
});

char16_t fromWindows1252(unsigned char byte) {
    constexpr std::u16string_view unlikeLatin1 = u"€\ufffd‚ƒ„…†‡ˆ‰Š‹Œ\ufffdŽ\ufffd\ufffd‘’“”•–—˜™š›œ\ufffdžŸ";
    // Only 0x80 to 0x9f differ from Latin-1, where codes equal Unicode's: 0x92 is entry 18, a
    // right single quote. Codes that Windows-1252 leaves undefined give U+FFFD.
    return byte >= 0x80 && byte < 0xa0 ? unlikeLatin1[byte - 0x80] : byte;
}

/// What a group inherits from the one around it, and gives back at its end.
struct Group {
    RichText::Style style;
    RichText::Spacing spacing;
    int fallbackLength = 1; ///< characters that follow each Unicode escape for readers that do not know it
    bool hidden = false;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    base::Result<RichText> read() && {
        if (!rest_.starts_with("{\\rtf"))
            return base::fail("the text is not rich text");
        // `groups_` already holds the outermost group, so its opening brace is skipped; pushed
        // again, it would lack a closing one. Bytes after the closing brace are not read.
        rest_.remove_prefix(1);
        while (!groups_.empty()) {
            if (rest_.empty())
                return base::fail("the rich text ends inside a group");
            readToken();
        }
        return std::move(text_);
    }

private:
    // Gives less when less is left, so `npos` from a search takes the whole rest.
    std::string_view take(std::size_t length) {
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void readToken() {
        const char first = take(1).front();
        if (first == '{' || first == '}')
            fallbackLeft_ = 0;

        if (first == '{')
            groups_.push_back(groups_.back());
        else if (first == '}')
            groups_.pop_back();
        else if (first == '\\')
            readControl();
        else if (first != '\r' && first != '\n')
            append(fromWindows1252(first));
    }

    void readControl() {
        const std::string_view word = take(rest_.find_first_not_of(letters));
        if (word.empty())
            return readSymbol();
        // "\fs24 Hi" gives the word "fs" and the number 24; the one space after them is a
        // delimiter and not text.
        const std::string_view number = take(rest_.find_first_not_of(digits, rest_.starts_with('-') ? 1 : 0));
        take(rest_.starts_with(' ') ? 1 : 0);
        apply(word, base::parse_number<int>(number));
    }

    void readSymbol() {
        const std::string_view symbol = take(1);
        if (symbol != "'")
            return apply(symbol, std::nullopt);
        const std::string_view hexadecimal = take(2);
        // Stays "?" when no hexadecimal digit can be read, since `from_chars` then leaves its
        // target alone.
        unsigned char byte = '?';
        std::from_chars(hexadecimal.data(), hexadecimal.data() + hexadecimal.size(), byte, 16);
        append(fromWindows1252(byte));
    }

    void apply(std::string_view word, std::optional<int> number) {
        const auto named = std::ranges::find(namedCharacters, word, &std::pair<std::string_view, char16_t>::first);
        if (named != namedCharacters.end())
            append(named->second);
        else if (word == "u" && number)
            appendUnicode(*number);
        else if (word == "par" || word == "\n" || word == "\r")
            endParagraph();
        else if (std::ranges::find(hiddenDestinations, word) != hiddenDestinations.end())
            groups_.back().hidden = true;
        else
            format(groups_.back(), word, number);
    }

    static void format(Group& group, std::string_view word, std::optional<int> number) {
        // The number is in twips: 240 gives 12 points, a missing or negative one 0, and anything
        // beyond 2880 gives 144.
        const auto points = [&] { return std::clamp(number.value_or(0), 0, widestSpacingTwips) / twipsPerPoint; };
        // A missing number differs from 0 as well, so "\b" switches bold on and "\b0" switches it
        // off.
        if (word == "b")
            group.style.bold = number != 0;
        else if (word == "i")
            group.style.italic = number != 0;
        else if (word == "ul" || word == "ulnone")
            group.style.underlined = word == "ul" && number != 0;
        else if (word == "fs" && number)
            group.style.size = std::clamp(*number, 2, largestHalfPoints) / 2.0;
        else if (word == "plain")
            group.style = {};
        else if (word == "sb")
            group.spacing.before = points();
        else if (word == "sa")
            group.spacing.after = points();
        else if (word == "pard")
            group.spacing = {};
        else if (word == "uc" && number)
            group.fallbackLength = *number;
    }

    /// The number is a UTF-16 unit, written as if it were signed.
    void appendUnicode(int number) {
        // An escape is not itself a fallback character, so a count left over from the one before
        // must not swallow it.
        fallbackLeft_ = 0;
        // -3913 wraps to 61623, which is U+F0B7.
        append(static_cast<char16_t>(number));
        fallbackLeft_ = groups_.back().fallbackLength;
    }

    void append(char16_t unit) {
        const Group& group = groups_.back();
        if (fallbackLeft_ > 0) {
            --fallbackLeft_;
        } else if (!group.hidden) {
            auto& runs = openParagraph().runs;
            if (runs.empty() || runs.back().style != group.style)
                runs.push_back({.style = group.style});
            runs.back().text += QChar(unit);
        }
    }

    void endParagraph() {
        if (groups_.back().hidden)
            return;
        // Opened even without text, so that two paragraph ends in a row leave an empty paragraph.
        openParagraph();
        inParagraph_ = false;
    }

    RichText::Paragraph& openParagraph() {
        if (!std::exchange(inParagraph_, true))
            text_.paragraphs.emplace_back();
        // Set again on each call, so a paragraph keeps the spacing in force at its last character
        // or at its end.
        text_.paragraphs.back().spacing = groups_.back().spacing;
        return text_.paragraphs.back();
    }

    std::string_view rest_;
    std::vector<Group> groups_{1};
    int fallbackLeft_ = 0;
    bool inParagraph_ = false;
    RichText text_;
};

} // namespace

base::Result<RichText> readRichText(std::string_view bytes) {
    return Reader(bytes).read();
}

} // namespace ui
