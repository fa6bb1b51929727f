/*
 * Throws valid, malformed and extreme attribute values at one control after another while the
 * mouse button is held down in its window. One table pairs each element kind with the attributes
 * to change, and another holds the values to draw from. Each round presses, changes one attribute,
 * releases and types a key, then checks the control's width. The events gathered for a kind are
 * read after its last round, before the element is removed.
 */
#include "RendererFixture.h"
#include "shell/attributes.h"

#include <random>

namespace shell {
namespace {

constexpr int roundsPerKind = 120;

struct Target {
    std::string kind;
    std::vector<std::string> attributes;
};

const Target targets[] = {
    {"macos_ns_button", {"title", "glyph", "imageOnly", "selected", "primary"}},
    {"macos_ns_check_box", {"title", "checked"}},
    {"macos_ns_slider", {"minimum", "maximum", "value", "steps"}},
    {"macos_ns_pop_up_button", {"options", "selected"}},
    {"macos_ns_segmented_control", {"segments", "selected"}},
    {"macos_ns_text_field", {"text", "font", "selectable", "wraps"}},
    {"macos_ns_text_view", {"resource"}},
    {"macos_ns_glyph", {"name", "size"}},
    {"macos_ns_info_grid", {"rows"}},
    {"macos_ns_table_view", {"rows", "columns", "selected"}},
    {"macos_ns_source_list", {"rows", "selected"}},
};

/// Passes for a row or a column of any kind.
std::string record(const std::string& width) {
    return R"({"identifier":"","name":"\u0000\n","size":"","status":"","imported":"","device":"","alsoIn":"","label":"",
               "value":"","symbol":"../glyph-info","detail":"","icon":"info","stale":false,"disabled":false,"key":"name",
               "title":"&","width":)" +
           width + "}";
}

// The explicit length of 4 keeps the bytes after the embedded NUL. One array of records has no
// closing bracket, so it breaks off.
const std::string values[] = {
    "",
    "true",
    "info",
    "../Resources/Acknowledgements",
    std::string("\xff\0&\n", 4),
    std::string(300, '['),
    "0",
    "1",
    "2",
    "-1",
    "0.5",
    "1e308",
    "-1.7e308",
    "5e-324",
    "1e999",
    "nan",
    "-inf",
    "2147483648",
    "-9223372036854775808",
    "[]",
    "{}",
    "[null]",
    R"(["", "", "&"])",
    "[0,1,2]",
    "[-1,1e300,2147483647]",
    "[" + record("1"),
    "[" + record("-5") + "]",
    "[" + record("1e300") + "," + record("0") + "]",
    "[" + record("60") + "," + record("60") + "," + record("60") + "]",
};

using HostileValuesTest = RendererFixture;

TEST_F(HostileValuesTest, NeverBreakAControlEvenInTheMiddleOfADrag) {
    // The fixed seed gives the same numbers on each run, so a failing round can be repeated.
    std::mt19937 random(1);
    const auto anyOf = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    for (const auto& [kind, attributes] : targets) {
        const ElementId id = listening("change", kind);
        setChildren(id, {create("macos_ns_button"), create("macos_ns_table_row")});
        QWidget& window = show(create("macos_ns_stack_view", {{"distribution", "fill"}}, {id}), {200, 100});
        const auto anyPoint = [&] { return QPoint(random() % 200, random() % 100); };

        for (int round = 0; round < roundsPerKind; ++round) {
            press(window, anyPoint());
            // The attribute changes between press and release, so a control can lose the rows or
            // the range it is being dragged over.
            move(window, anyPoint());
            set(id, anyOf(attributes), anyOf(values));
            move(window, anyPoint());
            release(window, anyPoint());
            type(window, anyOf(std::array{Qt::Key_Down, Qt::Key_End, Qt::Key_Return, Qt::Key_Menu}));
            ASSERT_LE(view(id).width(), longestLength) << kind << " in round " << round;
        }
        // For other kinds the || stops before the dereference, so their events need not carry a
        // value.
        for (const SentEvent& event : takeEvents())
            ASSERT_TRUE(kind != "macos_ns_slider" || readNumber(*event.value)) << *event.value;
        remove(id);
    }
}

} // namespace
} // namespace shell
