/*
 * Checks the way from a schema's text to a usable planet. Parsing yields knobs and presets,
 * resolving merges presets with saved values and holds them to the knobs, and a kit turns the
 * outcome into bounded parameters. The last tests compare kits to see which results a changed knob
 * makes stale and which can be reused. Tables of cases carry most of the expectations, so a new
 * rule usually means a new line in one of them.
 */
#include "fixtures.h"
#include "norvane_engine/world/settings.h"

#include <gmock/gmock.h>

namespace norvane_engine::world::tuning {
namespace {

using testing::ElementsAre;
using testing::Key;

// Wraps one input in the smallest schema around it, so that "{}" becomes a stage "s" whose only
// input has no members.
std::string schema_with_input(const std::string& input) {
    return R"({"stages": [{"name": "s", "inputs": [)" + input + "]}]}";
}

TEST(Schema, TheBuiltOneIsWhole) {
    const Schema schema = Schema::built();
    // These counts and the preset names follow the built-in schema and must change along with it.
    EXPECT_EQ(schema.knobs.size(), 128);
    EXPECT_EQ(std::ranges::count(schema.knobs, true, &Knob::setting), 9);
    EXPECT_THAT(schema.presets,
                ElementsAre(Key("Archipelago"), Key("Earth now"), Key("Hothouse"), Key("Ice age"), Key("Pangaea")));
    // Each preset entry has to come through resolving unchanged. A value outside its knob's range
    // would be clamped, and a misspelt key would read as 0.
    for (const auto& [name, entries] : schema.presets)
        for (const auto& [key, value] : entries)
            EXPECT_EQ(Tuning::resolve(schema, name, {}).of(key), value) << name << ": " << key;
}

TEST(Schema, PassesOverOptionalMembersOfTheWrongType) {
    // Wrong types fall back quietly: the unit 5 becomes empty and the setting "yes" becomes false.
    // A least equal to the most is allowed.
    const auto schema = Schema::parse(R"({
        "presets": {"odd": [1], "mixed": {"s/a": 2, "s/b": "3"}},
        "stages": [{"name": "none", "inputs": []}, {"name": "s", "inputs": [
            {"name": "a b", "kind": "whole", "unit": 5, "setting": "yes", "default": 1, "least": 1, "most": 1}]}]})");
    ASSERT_TRUE(schema) << schema.error();
    ASSERT_EQ(schema->knobs.size(), 1);
    EXPECT_EQ(schema->knobs[0].key(), "s/a b");
    EXPECT_EQ(schema->knobs[0].kind, Kind::Whole);
    EXPECT_EQ(schema->knobs[0].unit, "");
    EXPECT_FALSE(schema->knobs[0].setting);
    // A preset that is a list still exists but is empty, whereas an unknown name gives no preset
    // at all. Names are case-sensitive.
    EXPECT_EQ(schema->preset("odd"), Values{});
    EXPECT_EQ(schema->preset("mixed"), (Values{{"s/a", 2}}));
    EXPECT_EQ(schema->preset("Mixed"), std::nullopt);
}

TEST(Schema, NamesTheFirstFault) {
    // Both prefixes are left open, and each case below adds the remaining members and the closing
    // brace.
    const std::string named = R"({"name": "a", )", number = named + R"("kind": "number", )";
    // The cases supply one more member at a time, so each gets just past the check before it. With
    // two faulty stages the earlier one is reported: {"name": "s"} lacks inputs before {} lacks a
    // name.
    const std::pair<std::string, std::string> cases[] = {
        {"[]", "the schema has no stages"},
        {R"({"stages": {}})", "the schema has no stages"},
        {R"({"stages": [7]})", "a stage has no name"},
        {R"({"stages": [{"name": "s"}, {}]})", "a stage has no inputs"},
        {schema_with_input("{}"), "an input has no name"},
        {schema_with_input(named + R"("kind": 1})"), "an input has an unknown kind None"},
        {schema_with_input(named + R"("kind": "a\"\n"})"), R"(an input has an unknown kind Some("a\"\n"))"},
        {schema_with_input(number + R"("default": "1"})"), "an input has no default"},
        {schema_with_input(number + R"("default": 1})"), "an input has no least"},
        {schema_with_input(number + R"("default": 1, "least": 0})"), "an input has no most"},
        {schema_with_input(number + R"("default": 1, "least": 2, "most": 1})"), "an input has a least above its most"}};
    for (const auto& [text, error] : cases) {
        const auto schema = Schema::parse(text);
        // The word "none" stands for success, so a text that is wrongly accepted fails the
        // comparison too.
        EXPECT_EQ(schema ? "none" : schema.error(), error) << text;
    }
}

TEST(Tuning, SavedValuesBeatThePresetAndAreHeldToTheirKnobs) {
    // With no saved preset the caller's "Hothouse" applies and gives 5, but an unknown saved name
    // gives -24 and does not fall back to it. Saved numbers are clamped, as 2 to 0.9, and whole
    // ones rounded, as 6.5 to 7. A switch turns on from 0.5 upwards, and a key without a knob is
    // dropped and reads as 0.
    const struct {
        SavedTuning saved;
        const char* key;
        double expected;
    } cases[] = {{{}, "world/pole temperature", 5},
                 {{{}, "Ice age"}, "world/pole temperature", -40},
                 {{{}, "Unknown"}, "world/pole temperature", -24},
                 {{{{"world/land share", 0.5}}, "Ice age"}, "world/land share", 0.5},
                 {{{{"world/land share", 2}}}, "world/land share", 0.9},
                 {{{{"world/seed", -3}}}, "world/seed", 0},
                 {{{{"relief/continent octaves", 6.5}}}, "relief/continent octaves", 7},
                 {{{{"show/clouds", 0.5}}}, "show/clouds", 1},
                 {{{{"show/clouds", 0.49}}}, "show/clouds", 0},
                 {{{{"no/knob", 7}}}, "no/knob", 0}};
    const Schema schema = Schema::built();
    for (const auto& [saved, key, expected] : cases)
        EXPECT_EQ(Tuning::resolve(schema, "Hothouse", saved).of(key), expected) << key;
}

TEST(Tuning, TheHostsSettingsBeatTheKnobsAndTheirRanges) {
    // The host's seed wins over the saved 5, and switching off the clouds switches off their
    // shadows as well.
    const settings::World world{.seed = 123456, .no_clouds = true};
    EXPECT_EQ(world.tuning(Schema::built(), {{{"world/seed", 5}}}),
              tuning_with({{"world/seed", 123456}, {"show/clouds", 0}, {"show/cloud shadows", 0}}));
}

TEST(Tuning, FingerprintSpellsAllButTheDisplaySwitches) {
    // Only keys of the stage "show/" are left out, so "shown" stays although it begins with the
    // same letters. Keys come out sorted, and 1e-7 is spelled without an exponent.
    const Tuning tuning{{{"time/speed", 3000}, {"show/clouds", 1}, {"a/b", -1.8}, {"shown", 1e-7}}};
    EXPECT_EQ(tuning.fingerprint(), "a/b=-1.8;shown=0.0000001;time/speed=3000;");
}

TEST(Kit, BoundsWhatAnotherSchemaMayLetThrough) {
    const Planet planet = kit_with({{"world/seed", 1e20},
                                    {"clouds/cloud wind", 0},
                                    {"clouds/veil stretch", 0.5},
                                    {"clouds/edge sharpness", -2.5},
                                    {"clouds/streak samples", 3.9},
                                    {"clouds/weather octaves", -1},
                                    {"rain/upwind steps", 0.5},
                                    {"rain/weather paths", NAN}})
                              .planet;
    // 1e20 is beyond the largest 64-bit number, about 1.8e19, and converting it directly would be
    // undefined, so it has to stop at the maximum.
    EXPECT_EQ(planet.world.seed, UINT64_MAX);
    EXPECT_EQ(planet.clouds.cloud_wind, 0.1);
    // The period divides by the cloud wind, so the floor of 0.1 keeps it finite, at about 4166.7.
    EXPECT_DOUBLE_EQ(planet.clouds.change_period, 1'500'000 / 0.1 / 3600);
    EXPECT_EQ(planet.clouds.veil_stretch, 1);
    // This one is rounded, with halves away from zero, while the samples below are cut off: 3.9
    // becomes 3.
    EXPECT_EQ(planet.clouds.edge_sharpness, -3);
    EXPECT_EQ(planet.clouds.streak_samples, 3);
    EXPECT_EQ(planet.clouds.weather_octaves, 0);
    EXPECT_EQ(planet.rain.upwind_steps, 1);
    // NaN fails every comparison, so an ordinary clamp could let it through; it has to end up at
    // the lower bound.
    EXPECT_EQ(planet.rain.weather_paths, 1);
}

TEST(Kit, TellsWhatAKnobMakesStale) {
    // The flags tell what goes stale when the key changes: ordinary tiles, tiles painted with the
    // wind, and the sky. Storm speed, for instance, matters to painted tiles but not to ordinary
    // ones, and the recycled share of rain is the reverse.
    const struct {
        const char* key;
        bool tiles, wind_painting, sky;
    } cases[] = {{"show/clouds", false, false, false},        {"time/speed", false, false, false},
                 {"seasons/snow below", false, false, false}, {"clouds/veil cover", false, false, true},
                 {"clouds/over ocean", true, false, true},    {"wind/storm speed", false, true, true},
                 {"wind/boundary wander", true, true, true},  {"rain/recycled share", true, false, false},
                 {"relief/belt width", true, true, false},    {"paint/relief exaggeration", true, false, false}};
    const auto ground = kit_with();
    const auto painted = kit_with({{"paint/show wind", 1}});
    // Checked in both directions, since the comparison must not depend on which kit comes first.
    EXPECT_FALSE(same_tiles(ground, painted));
    EXPECT_FALSE(same_tiles(painted, ground));
    for (const auto& [key, tiles, wind_painting, sky] : cases) {
        SCOPED_TRACE(key);
        // The functions return true for what is still good, the opposite of stale, hence the NE.
        // The value 0.25 must differ from the knob's usual one, or a stale case would compare
        // equal kits.
        EXPECT_NE(same_tiles(ground, kit_with({{key, 0.25}})), tiles);
        // The changed kit needs the wind switch as well, or the switch itself would be the
        // difference.
        EXPECT_NE(same_tiles(painted, kit_with({{key, 0.25}, {"paint/show wind", 1}})), wind_painting);
        EXPECT_NE(same_sky(ground, kit_with({{key, 0.25}})), sky);
    }
}

TEST(Kit, ReusesOnlyWhatIsUnchanged) {
    const Planet first = kit_with().planet;
    // A knob of the rain leaves the broad heights as they were.
    EXPECT_EQ(kit_with({{"world/wettest rain", 500}}).planet.broad_heights, first.broad_heights);
    const Planet drier = kit_with({{"world/land share", 0.5}}).planet;
    EXPECT_NE(drier.broad_heights, first.broad_heights);
    // More land means that the sea has to cover less, so the threshold drops.
    EXPECT_LT(drier.relief.sea_threshold, first.relief.sea_threshold);
}

} // namespace
} // namespace norvane_engine::world::tuning
