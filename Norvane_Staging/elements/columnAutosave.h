#pragma once

#include "shell/elements/MacosActivatingTable.h"

#include <string>

// The order and the widths that the user gave a table's columns, kept in the preferences.
namespace shell {

/// Tables with the same keys in the same order share a layout.
std::string autosaveName(const MacosActivatingTable::Columns& columns);

void saveColumns(const std::string& name, const MacosActivatingTable::Columns& columns);

/// The columns as they were saved, or as they are when nothing readable was.
MacosActivatingTable::Columns restoreColumns(const std::string& name, MacosActivatingTable::Columns columns);

} // namespace shell
