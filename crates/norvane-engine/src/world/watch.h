#pragma once

#include "ecs/system.h"
#include "norvane_engine/world/settings.h"
#include "norvane_engine/world/survey.h"
#include "norvane_engine/world/tuning_files.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <list>
#include <optional>
#include <string>

namespace norvane_engine::world {

/// The world reports that may still be on their way.
class Reports {
public:
    void report_aside(std::shared_ptr<const atlas::Kit> kit);

private:
    std::list<Errand> errands_;
};

/// The built schema stands in when no file is named, or the named one cannot be read.
tuning::Schema load_schema(const TuningFiles& files);

/// From what the files hold now.
tuning::Tuning load_tuning(const settings::World& world, const TuningFiles& files);

struct Watch {
    /// The time alone would miss the second of two writes within one tick of the file system's clock.
    struct Version {
        std::filesystem::file_time_type modified;
        std::string content;

        bool operator==(const Version&) const = default;
    };

    std::array<std::optional<Version>, 2> seen; ///< of the schema file and the tuning file
    std::chrono::steady_clock::time_point next_check;
};

/// Looks at the files a few times a second, and takes up the values that changed.
void watch_tuning(const TuningFiles& files, const settings::World& world, ecs::Res<tuning::Tuning> tuning, Atlas& atlas,
                  Reports& reports, ecs::Local<Watch> watch);

} // namespace norvane_engine::world
