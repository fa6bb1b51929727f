#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <vector>

// Attribute values arrive as text. A reader gives none for a text that is not wholly what it reads.
namespace shell {

/// No length is longer, so that sums of lengths stay in range and every window fits into memory.
constexpr int longestLength = 8192; // points

QString readText(std::string_view value);

/// On for "true" alone.
bool readFlag(std::string_view value);

/// "enabled" is the one flag that is on unless it says "false".
bool readEnabled(std::string_view value);

/// A finite number.
std::optional<double> readNumber(std::string_view value);

/// A finite number as whole points, brought between 0 and `longestLength`.
std::optional<int> readLength(std::string_view value);
int toLength(double points);

// JSON lists.
std::optional<QStringList> readTexts(std::string_view value);
std::optional<std::vector<double>> readNumbers(std::string_view value);

} // namespace shell
