#pragma once

#include "base/result.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// Attributes that hold a JSON list of objects.
namespace shell {

/// The members of one object. Each that is asked for must be there and have that type, or the whole list fails.
class Members {
public:
    explicit Members(const nlohmann::json& object) : object_(object) {}

    QString text(std::string_view key);
    double number(std::string_view key);
    bool flag(std::string_view key);

    /// What was wrong with the first member that failed.
    const std::optional<std::string>& fault() const { return fault_; }

private:
    template <typename Value>
    Value required(std::string_view key, std::string_view type, std::optional<Value> (*read)(const nlohmann::json&));

    const nlohmann::json& object_;
    std::optional<std::string> fault_;
};

base::Result<void> forEachRecord(std::string_view value, const std::function<void(Members&)>& visit);

/// Makes each record with `Record::read(Members&)`.
template <typename Record>
base::Result<std::vector<Record>> readRecords(std::string_view value) {
    std::vector<Record> records;
    const auto read = forEachRecord(value, [&](Members& members) { records.push_back(Record::read(members)); });
    if (!read)
        return base::fail(read.error());
    return records;
}

} // namespace shell
