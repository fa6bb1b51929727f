/*
 * Polls the schema and tuning files from a system, and loads the tuning again when either has
 * changed. A change then passes two filters: equal tunings are dropped, and only a difference in
 * the planet's knobs gives the atlas a new kit and starts a report on it. What was seen last and
 * when to look next are kept in the system's local `Watch`.
 */
#include "norvane_engine/world/watch.h"

#include "norvane_engine/log.h"
#include "norvane_engine/world/report.h"

namespace norvane_engine::world {
namespace {

constexpr std::chrono::milliseconds check_interval{250};

std::optional<Watch::Version> version_of(const std::optional<std::filesystem::path>& path) {
    if (!path)
        return std::nullopt;
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(*path, error);
    if (error)
        return std::nullopt;
    // A file that has a time but cannot be read counts as empty, which still differs from a
    // missing one.
    return Watch::Version{modified, base::read_regular_file(*path).value_or("")};
}

bool files_changed(const TuningFiles& files, Watch& watch) {
    const auto now = std::chrono::steady_clock::now();
    if (now < watch.next_check)
        return false;
    watch.next_check = now + check_interval;

    const std::array versions{version_of(files.schema), version_of(files.tuning)};
    // Stores the new versions and compares the old ones. `seen` starts out empty, so a file that
    // exists counts as changed at the first look.
    return std::exchange(watch.seen, versions) != versions;
}

/// Without the knobs that only say what is shown, and when.
tuning::Values planet_knobs(const tuning::Tuning& tuning) {
    auto values = tuning.values;
    std::erase_if(values,
                  [](const auto& knob) { return knob.first.starts_with("show/") || knob.first.starts_with("time/"); });
    return values;
}

} // namespace

void Reports::report_aside(std::shared_ptr<const atlas::Kit> kit) {
    // Clears out the errands that have news before adding another, so finished ones do not pile
    // up. The new errand shares ownership of the kit, which thus outlives a change of the atlas.
    errands_.remove_if([](Errand& errand) { return errand.collect() != Errand::News::None; });
    errands_.emplace_back("report").start([kit = std::move(kit)](std::stop_token stop) { report(kit->planet, stop); });
}

tuning::Schema load_schema(const TuningFiles& files) {
    if (files.schema) {
        auto schema = tuning::Schema::read(*files.schema);
        if (schema)
            return std::move(*schema);
        log::error("the tuning schema could not be read, so the built one stands: {}", schema.error());
    }
    return tuning::Schema::built();
}

tuning::Tuning load_tuning(const settings::World& world, const TuningFiles& files) {
    return world.tuning(load_schema(files), tuning::read_tuning(files.tuning));
}

void watch_tuning(const TuningFiles& files, const settings::World& world, ecs::Res<tuning::Tuning> tuning, Atlas& atlas,
                  Reports& reports, ecs::Local<Watch> watch) {
    if (!files_changed(files, *watch))
        return;
    auto loaded = load_tuning(world, files);
    if (loaded == *tuning)
        return;

    // Has to come before the move below, which empties `loaded` and overwrites the old values.
    if (planet_knobs(loaded) != planet_knobs(*tuning)) {
        atlas.take_up(std::make_shared<const atlas::Kit>(atlas::Kit::from(loaded)));
        reports.report_aside(atlas.kit);
    }
    tuning.edit() = std::move(loaded);
}

} // namespace norvane_engine::world
