/*
 * Turns the command line into the engine's `Setup`. Each option has a reader that writes straight
 * into the setup and says whether the text will do, and a refusal becomes a CLI11 validation error
 * that quotes the text. Options that are not given leave the setup as it was made. When parsing
 * stops early, the caller gets an exit code in place of a setup.
 */
#include "options.h"

#include "base/files.h"
#include "base/json.h"
#include "base/number_text.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <array>
#include <cmath>

namespace norvane_frame {
namespace {

using norvane_engine::host::Setup;

constexpr std::uint32_t usual_width = 680;
constexpr std::uint32_t usual_height = 600;

/// Exactly `count` finite numbers.
template <typename Number, std::size_t count = 1>
std::optional<std::array<Number, count>> numbers(std::string_view text, char separator = ',') {
    std::array<Number, count> values{};
    for (Number& value : values) {
        // The last number must account for all that is left: of `640x480x2`, read as two numbers,
        // `480x2` would have to be the second.
        const std::size_t end = &value == &values.back() ? text.size() : text.find(separator);
        const auto parsed = end == text.npos ? std::nullopt : base::parse_number<Number>(text.substr(0, end));
        if (!parsed || !std::isfinite(*parsed))
            return std::nullopt;
        value = *parsed;
        // After the last number there is no separator to drop, and removing more than the text
        // holds would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return values;
}

/// Takes an option's text, or says that it will not do.
using Reader = std::function<bool(const std::string&)>;

// The reader keeps a reference to `target`, which must outlive the parsing. Both limits are
// themselves allowed, and `target` may have another type than the number that is read.
template <typename Number, typename Target>
Reader number_into(Target& target, Number least = std::numeric_limits<Number>::lowest(),
                   Number most = std::numeric_limits<Number>::max()) {
    return [&target, least, most](const std::string& text) {
        const auto value = numbers<Number>(text);
        if (!value || value->front() < least || value->front() > most)
            return false;
        target = value->front();
        return true;
    };
}

bool read_size(Setup& setup, const std::string& text) {
    // Text that cannot be read becomes 0 by 0, so the test at the end refuses it together with
    // real zeros. The setup is changed even then, but `parse_options` does not return it after a
    // refusal.
    const auto [width, height] = numbers<std::uint32_t, 2>(text, 'x').value_or(std::array{0U, 0U});
    setup.width = width;
    setup.height = height;
    return width > 0 && height > 0;
}

bool read_window(Setup& setup, const std::string& text) {
    const auto [u_min, v_min, u_max, v_max] = numbers<float, 4>(text).value_or(std::array<float, 4>{});
    setup.map_window = {u_min, v_min, u_max, v_max};
    // Four zeros from unreadable text fail here, because a window needs some width and height:
    // `0,0.25,0.5,1` will do, `0.5,0,0.5,1` will not.
    return 0 <= u_min && u_min < u_max && u_max <= 1 && 0 <= v_min && v_min < v_max && v_max <= 1;
}

/// The engine takes a file that it cannot use for an empty one, without a word.
bool read_tuning(Setup& setup, const std::string& path) {
    // A missing file is not refused here and goes on to the warning below.
    if (std::error_code ignored; std::filesystem::is_other(path, ignored))
        return false; // a pipe would be empty the second time that it is read, or never end
    setup.tuning_files = {.tuning = path};
    // A file that is missing, broken or holds something other than an object fails this one test.
    // That only warns, and the option is still accepted.
    if (!base::parse_json(base::read_file(path).value_or("")).value_or(nullptr).is_object())
        fmt::print(stderr, "norvane-frame: no JSON object could be read from {}, so the defaults stand\n", path);
    return true;
}

void add_options(CLI::App& app, Setup& setup) {
    const auto add = [&](const std::string& name, const char* shape, const std::string& meaning, Reader read) {
        // Captures by copy, because CLI11 calls this during `parse`, when the arguments of `add`
        // are long gone.
        const auto take = [=](const std::string& text) {
            if (!read(text))
                throw CLI::ValidationError(name, "\"" + text + "\" is not " + meaning);
        };
        return app.add_option_function<std::string>(name, take, meaning)->type_name(shape);
    };
    add("--out", "DIR", "a folder for the frames", [&](const std::string& text) {
        setup.capture->dir = text;
        return !text.empty();
    })->required();
    add("--frames", "N", "a count of frames, from 1", number_into<std::uint32_t>(setup.capture->frames, 1));
    add("--size", "WxH", "a width and a height in pixels", std::bind_front(read_size, std::ref(setup)));
    add("--time", "SECONDS", "a time to stand still at, in seconds since 1970", number_into<double>(setup.start_time));
    add("--latitude", "DEG", "a latitude from -90 to 90", number_into<double>(setup.latitude, -90, 90));
    add("--longitude", "DEG", "a longitude in degrees east", number_into<double>(setup.longitude));
    add("--distance", "METRES", "a height above the ground", number_into<double>(setup.distance));
    add("--projection", "0|1", "0 for the globe or 1 for the flat map",
        number_into<std::uint8_t>(setup.projection, 0, 1));
    add("--window", "U0,V0,U1,V1", "a part of the flat map, from its least to its greatest corner within 0 to 1",
        std::bind_front(read_window, std::ref(setup)));
    add("--tuning", "FILE", "a tuning file", std::bind_front(read_tuning, std::ref(setup)));
}

} // namespace

base::Result<Setup, int> parse_options(int argument_count, const char* const* arguments) {
    // The readers hold references into this setup and its capture, so the capture must exist
    // before `add_options`, and neither may move until the parsing is over.
    Setup setup{.capture = norvane_engine::host::Capture{}, .width = usual_width, .height = usual_height};
    CLI::App app("Draws Norvane's planet into PNG files, without a window.", "norvane-frame");
    add_options(app, setup);
    try {
        app.parse(argument_count, arguments);
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help or the error and returns the exit code, which is 0 for `--help`.
        return base::fail(app.exit(error));
    }
    return setup;
}

} // namespace norvane_frame
