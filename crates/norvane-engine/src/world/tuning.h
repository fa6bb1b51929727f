#pragma once

#include "base/result.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The knobs that shape the world, and how a schema, a preset and the user's own values combine.
namespace norvane_engine::world::tuning {

/// By knob key.
using Values = std::map<std::string, double, std::less<>>;

enum class Kind { Number, Whole, Switch };

/// As a schema spells it.
std::string_view name_of(Kind kind);

/// The key under which a knob's value is stored: "world/land share".
std::string key_of(std::string_view stage, std::string_view name);

struct Knob {
    std::string stage;
    std::string name;
    std::string unit;
    Kind kind = Kind::Number;
    double default_value = 0;
    double least = 0;
    double most = 0;
    bool setting = false; ///< offered beside the planet too, not only in the tuner

    std::string key() const { return key_of(stage, name); }
};

struct Schema {
    std::vector<Knob> knobs;                            ///< stage by stage, in the order written
    std::map<std::string, Values, std::less<>> presets; ///< by name

    static base::Result<Schema> parse(std::string_view text);
    static base::Result<Schema> read(const std::filesystem::path& path);

    /// The one that the program carries.
    static Schema built();

    std::optional<Values> preset(std::string_view name) const;
};

/// What the tuning file holds. Its keys need not be knobs.
struct SavedTuning {
    Values values;
    std::optional<std::string> preset;
};

/// A value for every knob.
struct Tuning {
    Values values;

    /// Saved values beat the preset, which beats the defaults; each result is then held to its knob's range and kind.
    /// `preset` counts only when `saved` names none.
    static Tuning resolve(const Schema& schema, std::string_view preset, const SavedTuning& saved);

    /// 0 for a key that is not held.
    double of(std::string_view key) const;
    bool is_on(std::string_view key) const;

    /// Cut towards zero and held to the type's range.
    std::uint32_t whole(std::string_view key) const;

    /// The value is not checked against any range.
    Tuning with(std::string_view key, double value) const;

    /// A text that differs between two tunings unless they differ in display switches alone.
    std::string fingerprint() const;

    bool operator==(const Tuning&) const = default;
};

} // namespace norvane_engine::world::tuning
