/*
 * Feeds a renderer with seeded random commands and checks that removing every element leaves no
 * widget behind. RandomCommands draws each command from the tables of names and values, mixing
 * fitting input with nonsense. The test commits the commands in batches, presses a random key in
 * the focused window if there is one, and takes the events and engine calls after each batch.
 * Commands and keys share one generator, so an extra draw anywhere changes all that follows.
 */
#include "base/environment.h"
#include "base/number_text.h"
#include "elements/RecordingEngine.h"
#include "elements/RendererFixture.h"
#include "shell/makeElement.h"

#include <QTest>

#include <random>

namespace shell {
namespace {

using namespace ovrel::engine;
using Texts = std::vector<std::string>;

const Texts flags = {"true", "true", "false"};
const Texts numbers = {"0",  "1",   "2",     "20",  "280",  "333.3",
                       "-7", "1e9", "1e400", "nan", "-inf", "99999999999999999999"};
const Texts words = {"",       "File",  "Help",    "<b>&x\n",  "horizontal", "fill",           "center",          "on",
                     "title2", "close", "regular", "trailing", "\xff\xfe",   "flexible-space", "Acknowledgements"};
const Texts lists = {
    "[]",
    "[280]",
    "[0,2,-1,1e300]",
    R"(["command","File"])",
    R"([{"label":"a","value":"b"}])",
    R"([{"key":"name","title":"Name","width":1e12},{"key":"size","title":"","width":-3}])",
    R"([{"identifier":"a","name":"b","size":"","status":"","imported":"","device":"","alsoIn":"","symbol":"info",
         "detail":"c","icon":"info","stale":true,"disabled":false}])",
};

/// Attribute names, with the values that come closest to making sense for them.
const std::vector<std::pair<Texts, const Texts*>> attributes = {
    {{"visible", "hidden", "busy", "raise", "enabled", "selected", "imageOnly", "primary", "cancel", "destructive",
      "checked", "animating", "selectable", "wraps", "centered", "showMenu"},
     &flags},
    {{"width", "height", "spacing", "padding", "minimum", "maximum", "value", "steps", "size", "selected"}, &numbers},
    {{"identifier", "title", "text", "label", "font", "color", "name", "glyph", "resource", "orientation", "alignment",
      "distribution", "fixed", "state", "keyEquivalent", "activationPolicy"},
     &words},
    {{"widths", "modifiers", "options", "segments", "rows", "columns", "selected"}, &lists},
};
const Texts frequentKinds = {"macos_ns_window", "macos_ns_sheet", "macos_ns_overlay", "no such kind"};
const Texts events = {"press", "change", "selection", "close", "quit", "about", "drop"};

/// So few that circles, shared children, reused ids and removed parents are the rule.
constexpr ElementId idCount = 40;

class RandomCommands {
public:
    explicit RandomCommands(unsigned seed) : random_(seed) {}

    // One draw below 100 picks the branch, and the limits are cumulative: 5 to 8 gives a frequent
    // kind, 26 to 49 a SetChildren, and 50 to 99, half of the draws, an attribute.
    RenderCommand next() {
        const unsigned choice = below(100);
        if (choice < 5)
            return Create{id(), std::string(pick(kinds_))};
        if (choice < 9)
            return Create{id(), pick(frequentKinds)};
        if (choice < 11)
            return Remove{id()};
        if (choice < 16)
            return SetupEventListener{id(), pick(events), below(4) != 0};
        if (choice < 26)
            return Attribute{id(), "visible", "true"};
        if (choice < 50) {
            // Zero to four ids, each drawn on its own, so a list can repeat an id or hold the
            // parent's.
            std::vector<ElementId> children(below(5));
            std::ranges::generate(children, [this] { return id(); });
            return SetChildren{id(), children};
        }
        const auto& [names, values] = pick(attributes);
        // One time in eight the value comes from a freshly picked group, so a width can get a word
        // or a list. The braces fix the order of the draws: id, name, then value.
        return Attribute{id(), pick(names), pick(below(8) == 0 ? *pick(attributes).second : *values)};
    }

    // The limit must not be zero, since it divides; pick therefore needs a non-empty list.
    unsigned below(std::size_t limit) { return random_() % limit; }

private:
    ElementId id() { return below(idCount); }

    template <typename Entry>
    const Entry& pick(const std::vector<Entry>& entries) {
        return entries[below(entries.size())];
    }

    std::mt19937 random_;
    const std::vector<std::string_view> kinds_ = elementKinds();
};

// An unset variable and one that is not wholly an unsigned number, such as "5k" or "-1", both give
// the fallback.
unsigned setting(const char* variable, unsigned fallback) {
    return base::parse_number<unsigned>(base::environment_variable(variable).value_or("")).value_or(fallback);
}

using RandomCommandsTest = RendererFixture;

// NORVANE_RANDOM_COMMANDS and NORVANE_RANDOM_SEED make longer and other runs of this.
TEST_F(RandomCommandsTest, NeverCrashOrHangAndLeaveNothingBehind) {
    RandomCommands random(setting("NORVANE_RANDOM_SEED", 1));
    // The count is checked only between batches of 1 to 60, so a limit of 5000 can send up to
    // 5059.
    for (unsigned sent = 0; sent < setting("NORVANE_RANDOM_COMMANDS", 5'000);) {
        std::vector<RenderCommand> batch(1 + random.below(60));
        std::ranges::generate(batch, [&] { return random.next(); });
        sent += batch.size();
        commit(batch);
        if (QWindow* window = QApplication::focusWindow()) {
            const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Down};
            QTest::keyClick(window, keys[random.below(std::size(keys))]);
        }
        takeEvents();
        recordingEngine().takeCalls();
    }

    // Covers each id the generator can draw, 0 to 39, whether or not it exists by now.
    for (ElementId id = 0; id < idCount; ++id)
        remove(id);
    EXPECT_EQ(QApplication::allWidgets().size(), 0);
}

} // namespace
} // namespace shell
