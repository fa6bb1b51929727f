/*
 * Feeds numeric attributes to a slider and reports its moves as text. Numbers are read leniently:
 * what cannot be read counts as 0 and is still applied.
 */
#include "shell/elements/macos_ns_slider.h"

#include "base/number_text.h"
#include "os/main_queue.h"

#include <algorithm>
#include <cmath>

namespace shell {
namespace {

// Bounds the step count before its cast to int, which is undefined for a double out of range.
constexpr double mostSteps = 1'000'000;

/// The finite number that the text begins with, after any blanks; otherwise 0.
double readLeniently(std::string_view value) {
    // For all-blank text the search gives npos, which min turns into the full length, leaving an
    // empty view.
    value.remove_prefix(std::min(value.find_first_not_of(" \t\n\r"), value.size()));
    // from_chars takes no leading plus. "+5" reads as 5, but "+-5" keeps its plus and reads as 0.
    if (value.starts_with('+') && !value.starts_with("+-"))
        value.remove_prefix(1);
    double number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return std::isfinite(number) ? number : 0;
}

} // namespace

MacosNsSlider::MacosNsSlider() {
    view().onMove.set([this](double number) {
        os::requireMainThread();
        onChange(base::real_text(number));
    });
}

void MacosNsSlider::setAttribute(std::string_view name, std::string_view value) {
    if (name == "minimum")
        view().setLeast(readLeniently(value));
    else if (name == "maximum")
        view().setMost(readLeniently(value));
    else if (name == "value")
        view().setNumber(readLeniently(value));
    else if (name == "steps")
        view().setTickCount(static_cast<int>(std::clamp(readLeniently(value), 0.0, mostSteps)));
    else
        applyCommonAttribute(name, value);
}

} // namespace shell
