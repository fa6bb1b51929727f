#pragma once

#include "base/json.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

/// The fields of a request's payload. A field that is missing or of another type reads as empty, 0 or false, and so
/// does a whole list or map with one wrong item.
class Arguments {
public:
    /// Anything but an object has no fields.
    explicit Arguments(base::Json payload) : payload_(std::move(payload)) {}

    const base::Json& operator[](std::string_view key) const { return base::member(payload_, key); }

    std::string text(std::string_view key) const;
    double number(std::string_view key) const;
    bool flag(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key) const;
    std::map<std::string, std::string> textMap(std::string_view key) const;

    /// Empty for a text with a NUL in it, at which the system would cut the path short and reach another file.
    std::filesystem::path path(std::string_view key) const;

    /// Drops a fraction, and stops at the ends of the range.
    std::uint64_t count(std::string_view key) const;

    /// 0 for a fraction, or a number that does not fit.
    std::int32_t exactInteger(std::string_view key) const;

private:
    base::Json payload_;
};

/// A text that is not JSON has no fields.
Arguments parseArguments(std::string_view payload);

} // namespace shell
