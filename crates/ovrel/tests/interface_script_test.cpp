/*
 * These tests drive the embedded interface script through a headless shell that keeps the rendered
 * elements. A test boots the script with arguments, finds elements by identifier, sends them
 * events and waits for the commit that follows. Tuning changes go to a real file in a scratch
 * folder, which the tests read back or alter behind the script's back.
 */
#include "base/json.h"
#include "ovrel/norvane/tuning.h"
#include "ovrel_test_support/headless_shell.h"
#include "test_support/scratch.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace ovrel {
namespace {

using ovrel_test_support::Element;
using ovrel_test_support::HeadlessShell;

const std::string land_share = "norvane.tuner.world.land share";
const std::string preset_choice = "norvane.tuner.preset.choice";

/// The embedded script on the real JavaScript engine, with the real tuning files behind it.
class InterfaceScript : public testing::Test {
protected:
    // Both variables must be set before the boot, and the path is ready because members are
    // initialised before this body runs.
    InterfaceScript() {
        ::setenv("NORVANE_TUNING_FILE", tuning_file_.c_str(), 1);
        ::setenv("OVREL_LOG_LEVEL", "debug", 1); // so that a bad command leaves a line
    }

    // A line left in the shell's log fails the test, even if every expectation held. The shutdown
    // comes first, so that turns still queued can add theirs.
    ~InterfaceScript() override {
        engine::shutdown();
        for (const auto& line : shell_->log)
            ADD_FAILURE() << line.message;
    }

    void boot(std::vector<std::string> arguments) {
        shell_ = std::make_shared<HeadlessShell>(std::move(arguments));
        const engine::BootReport report = engine::boot(shell_, shell_, shell_);
        // The boot's own lines come back in the report and not through the callback, so they are
        // handed to the shell here for the destructor to find.
        shell_->logs(report.logs);
        ASSERT_FALSE(report.failed);
    }

    const Element* named(const std::string& identifier) const { return shell_->find("identifier", identifier); }

    // An unknown element gives a text that fails the comparison readably, while an attribute the
    // element lacks makes at() throw.
    std::string attribute(const std::string& identifier, const std::string& name) const {
        const Element* const element = named(identifier);
        return element ? element->attributes.at(name) : "no such element";
    }

    long count(std::string_view kind) const {
        return std::ranges::count(shell_->elements, kind, [](const auto& entry) { return entry.second.kind; });
    }

    /// Sends an event as a widget would, only if it is listened for, and waits for what it renders.
    void act(const Element* element, const std::string& event, const std::optional<std::string>& value = {}) {
        ASSERT_TRUE(element && element->events.contains(event));
        if (value)
            engine::send_event_value(element->id, event, *value);
        else
            engine::send_event(element->id, event);
        await_commit();
    }

    // Waits for one commit more than there are on entry, so call it only after something that will
    // render.
    void await_commit() {
        ASSERT_TRUE(shell_->pump_until([this, before = shell_->commits] { return shell_->commits > before; }));
    }

    // Parsing and writing the JSON again makes the comparison independent of the file's layout.
    std::string saved() const { return base::json_text(*base::parse_json(test_support::content_of(tuning_file_))); }

    test_support::ScratchFolder folder_;
    // Built from folder_, which therefore has to be declared before it.
    std::filesystem::path tuning_file_ = folder_ / "settings.json";
    std::shared_ptr<HeadlessShell> shell_;
};

TEST_F(InterfaceScript, BootsToTheMainScreenWhoseSheetAndAboutWindowComeAndGo) {
    boot({});
    EXPECT_EQ(count("macos_ns_engine_view"), 1);
    EXPECT_EQ(attribute("norvane.panel.version", "text"), "Version 1.2.3.4");
    EXPECT_TRUE(named("norvane.panel.time.day offset.slider"));
    EXPECT_FALSE(named("norvane.panel.world.land share"));

    // Closing the sheet must remove every element that opening it added, so the count returns to
    // this one.
    const std::size_t elements_at_rest = shell_->elements.size();
    act(named("norvane.panel.acknowledgements"), "press");
    EXPECT_EQ(count("macos_ns_sheet"), 1);
    act(named("norvane.acknowledgements.close"), "press");
    EXPECT_EQ(shell_->elements.size(), elements_at_rest);

    // Unlike the sheet, the About window is there from the start and is only shown and hidden, so
    // the same element is asked each time.
    const Element* const about = shell_->find("title", "About Norvane Staging");
    ASSERT_TRUE(about);
    EXPECT_EQ(about->attributes.at("visible"), "false");
    act(shell_->find("activationPolicy", "regular"), "about");
    EXPECT_EQ(about->attributes.at("visible"), "true");
    act(about, "close");
    EXPECT_EQ(about->attributes.at("visible"), "false");
}

TEST_F(InterfaceScript, TheTunerShowsEveryKnobAndSavesSlidersAndPresets) {
    boot({"--tuner"});
    // Each knob has one control, a slider or a check box, and the built schema has 128 knobs.
    EXPECT_EQ(count("macos_ns_slider") + count("macos_ns_check_box"), 128);
    EXPECT_EQ(count("macos_ns_engine_view"), 0);

    act(named(land_share + ".slider"), "change", "0.4321");
    EXPECT_EQ(saved(), R"({"world/land share":0.4321})");
    // The file keeps the value in full, while the label shows three decimals.
    EXPECT_EQ(attribute(land_share + ".value", "text"), "0.432");

    act(named(preset_choice), "change", "Ice age");
    // Choosing a preset drops the knobs saved before it, so the 0.4321 is gone from the file.
    EXPECT_EQ(saved(), R"({"preset":"Ice age"})");
    EXPECT_EQ(attribute(preset_choice, "selected"), "Ice age");
    EXPECT_NE(attribute(land_share + ".value", "text"), "0.432");
}

TEST_F(InterfaceScript, TheTunerFollowsAChangeMadeElsewhere) {
    boot({"--tuner"});
    ASSERT_TRUE(norvane::norvane_tuning_set("world", "land share", 0.5));
    // No event tells the script about the new value; it renders it by itself once its pending
    // delays are over.
    shell_->end_delays();
    await_commit();
    EXPECT_EQ(attribute(land_share + ".value", "text"), "0.5");
    EXPECT_EQ(attribute(preset_choice, "selected"), "Custom");
}

TEST_F(InterfaceScript, AKnobThatCouldNotBeSavedKeepsItsValue) {
    boot({"--tuner"});
    const std::string before = attribute(land_share + ".value", "text");
    // A folder in the place of the file makes the save fail.
    std::filesystem::create_directory(tuning_file_);
    // This bypasses act(), which would wait for a commit that a failed save need not bring. The
    // shutdown waits for the event instead.
    engine::send_event_value(named(land_share + ".slider")->id, "change", "0.5");
    engine::shutdown();
    EXPECT_EQ(attribute(land_share + ".value", "text"), before);
}

} // namespace
} // namespace ovrel
