/*
 * These tests check how the schema, the saved tuning and the presets combine into what the tuner
 * shows. The fixture points the tuning, schema and restart files into a scratch folder; each call
 * works on those files afresh, so a test can change them between two calls.
 */
#include "ovrel/norvane/tuning.h"
#include "test_support/scratch.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace ovrel::norvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Kind = NorvaneEngineError::Kind;

class Tuner : public testing::Test {
protected:
    // The folder "new" does not exist yet, so the first write has to create it.
    Tuner() {
        ::setenv("NORVANE_TUNING_FILE", (folder_ / "new/settings.json").c_str(), 1);
        ::setenv("NORVANE_TUNING_SCHEMA", (folder_ / "schema.json").c_str(), 1);
        ::setenv("NORVANE_RESTART_FILE", (folder_ / "new/restart").c_str(), 1);
    }

    // Without this call there is no schema file, and the built schema applies.
    void write_small_schema() const {
        test_support::write_file(folder_ / "schema.json", R"({
            "presets": {"Frozen": {"world/warmth": -5}},
            "stages": [
                {"name": "world", "inputs": [
                    {"name": "warmth", "kind": "number", "unit": "C", "default": 14, "least": -5, "most": 40},
                    {"name": "rings", "kind": "whole", "default": 2, "least": 1, "most": 7, "setting": true}]},
                {"name": "show", "inputs": [
                    {"name": "sea", "kind": "switch", "default": 1, "least": 0, "most": 1, "setting": true}]}]})");
    }

    test_support::ScratchFolder folder_;
};

TEST_F(Tuner, ShowsTheSchemaFileOrElseTheBuiltSchema) {
    write_small_schema();
    // 99 lies above the knob's most, so it comes out as 7 below.
    ASSERT_TRUE(norvane_tuning_set("world", "rings", 99));
    EXPECT_THAT(norvane_tuner().knobs, ElementsAre(FieldsAre("world", "warmth", "number", "C", 14, -5, 40, false),
                                                   FieldsAre("world", "rings", "whole", "", 7, 1, 7, true),
                                                   FieldsAre("show", "sea", "switch", "", 1, 0, 1, true)));

    // A lone brace does not parse, so the built schema takes over with its 128 knobs and five
    // presets.
    test_support::write_file(folder_ / "schema.json", "{");
    EXPECT_EQ(norvane_tuner().knobs.size(), 128);
    EXPECT_THAT(norvane_tuner().presets, ElementsAre("Archipelago", "Earth now", "Hothouse", "Ice age", "Pangaea"));
}

TEST_F(Tuner, KeepsThePresetsNameUntilAKnobComesOutDifferently) {
    write_small_schema();
    // With nothing saved, the default preset is named, even though this schema does not list it.
    EXPECT_EQ(norvane_tuner().preset, "Earth now");
    ASSERT_TRUE(norvane_tuning_preset("Frozen"));

    // Frozen sets warmth to -5. Saving -5 changes nothing, 14 differs and gives "Custom", and -100
    // is held to the least, -5, so the name returns.
    const std::pair<double, const char*> steps[] = {{-5, "Frozen"}, {14, "Custom"}, {-100, "Frozen"}};
    for (const auto& [warmth, preset] : steps) {
        ASSERT_TRUE(norvane_tuning_set("world", "warmth", warmth));
        EXPECT_EQ(norvane_tuner().preset, preset) << warmth;
    }

    // An unknown preset is accepted and keeps its name. It sets no knob and drops the saved -100,
    // so warmth is back at its default of 14.
    ASSERT_TRUE(norvane_tuning_preset("Unheard of"));
    EXPECT_EQ(norvane_tuner().preset, "Unheard of");
    EXPECT_EQ(norvane_tuner().knobs[0].value, 14);
}

TEST_F(Tuner, AFailedWriteGivesItsKindAndTheSystemsText) {
    // A plain file where the folder should be makes each write below fail with the same system
    // error.
    const auto obstacle = test_support::write_file(folder_ / "new", "");
    EXPECT_THAT(norvane_tuning_set("world", "seed", 1).error(), FieldsAre(Kind::Tune, "Not a directory"));
    EXPECT_THAT(norvane_tuning_preset("Ice age").error(), FieldsAre(Kind::Tune, "Not a directory"));
    EXPECT_THAT(norvane_engine_restart().error(), FieldsAre(Kind::Restart, "Not a directory"));

    // The file has to go first, since a folder cannot be created over it.
    std::filesystem::remove(obstacle);
    std::filesystem::create_directory(obstacle);
    EXPECT_TRUE(norvane_engine_restart());
    EXPECT_TRUE(std::filesystem::exists(folder_ / "new/restart"));
}

} // namespace
} // namespace ovrel::norvane
