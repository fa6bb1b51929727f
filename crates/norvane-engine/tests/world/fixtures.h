#pragma once

#include "base/json.h"
#include "norvane_engine/world/kit.h"
#include "test_support/scratch.h"

#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <cmath>
#include <sstream>
#include <stop_token>
#include <vector>

namespace norvane_engine::world {

/// The hour of the reference values: 2026-06-21 09:00 UTC.
inline constexpr double reference_hour = 495'009;

/// The default knobs, but for `changes`, which may leave their ranges.
inline tuning::Tuning tuning_with(tuning::Values changes = {}) {
    static const auto defaults = tuning::Tuning::resolve(tuning::Schema::built(), "", {});
    changes.insert(defaults.values.begin(), defaults.values.end());
    return {changes};
}

inline atlas::Kit kit_with(const tuning::Values& changes = {}) {
    return atlas::Kit::from(tuning_with(changes));
}

/// The rows of a file of values that a separate, plain calculation gave.
inline std::vector<base::Json> reference_rows(const std::string& name) {
    std::istringstream lines(test_support::content_of("data/" + name + ".jsonl"));
    std::vector<base::Json> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(base::parse_json(line).value());
    EXPECT_FALSE(rows.empty()) << name;
    return rows;
}

/// The tolerance is relative, or absolute for small numbers.
inline testing::AssertionResult agrees(double actual, double expected, double tolerance = 1e-8) {
    if (std::abs(actual - expected) <= tolerance * std::max(std::abs(expected), 1.0))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not " << expected;
}

using InstructionSet = decltype(hwy::SupportedTargets());

/// While it lives, the vector code runs as on a processor that has nothing better.
struct UsingInstructionSet {
    explicit UsingInstructionSet(InstructionSet target) : trace(__FILE__, __LINE__, hwy::TargetName(target)) {
        hwy::SetSupportedTargetsForTest(target);
    }
    ~UsingInstructionSet() { hwy::SetSupportedTargetsForTest(0); }

    testing::ScopedTrace trace;
};

/// Runs `check` as on each kind of processor that this one can stand in for, the best first.
void with_each_instruction_set(const auto& check) {
    for (const auto target : hwy::SupportedAndGeneratedTargets()) {
        const UsingInstructionSet in_use(target);
        check();
    }
}

inline std::stop_token stopped() {
    std::stop_source source;
    source.request_stop();
    return source.get_token();
}

} // namespace norvane_engine::world
