/*
 * Keeps a table's column order and widths as a JSON array in a preference, and lays a saved array
 * over the columns that the table has now. Only keys and widths are stored, so titles and least
 * widths come from the present columns.
 */
#include "shell/elements/columnAutosave.h"

#include "base/json.h"
#include "os/preferences.h"
#include "shell/attributes.h"
#include "shell/logging.h"
#include "shell/records.h"

#include <algorithm>

namespace shell {
namespace {

using Column = MacosActivatingTable::Column;
using Columns = MacosActivatingTable::Columns;

struct SavedColumn {
    QString key;
    int width = 0;

    static SavedColumn read(Members& members) { return {members.text("key"), toLength(members.number("width"))}; }
};

} // namespace

// Columns with the keys name and size give "ovrel.table.name.size".
std::string autosaveName(const Columns& columns) {
    QStringList keys;
    for (const Column& column : columns)
        keys.append(column.key);
    return "ovrel.table." + keys.join(u'.').toStdString();
}

void saveColumns(const std::string& name, const Columns& columns) {
    base::Json saved = base::Json::array();
    for (const Column& column : columns)
        saved.push_back({{"key", column.key.toStdString()}, {"width", column.width}});
    if (const auto written = os::setPreference(name, base::json_text(saved)); !written)
        logWarning("the table columns were not saved: " + written.error().message());
}

Columns restoreColumns(const std::string& name, Columns columns) {
    const auto layout = readRecords<SavedColumn>(os::preference(name).value_or(""));
    if (!layout)
        return columns;
    // Columns before this point are already in their saved order. The search starts here, so a
    // repeated key finds nothing and is skipped, as is an unknown one.
    auto unplaced = columns.begin();
    for (const SavedColumn& saved : *layout) {
        const auto column = std::ranges::find(unplaced, columns.end(), saved.key, &Column::key);
        if (column == columns.end())
            continue;
        column->width = std::max(saved.width, column->leastWidth);
        // Moves the found column to the front of the unplaced ones and keeps the order of the
        // rest: A B C with C saved first becomes C A B.
        std::rotate(unplaced++, column, column + 1);
    }
    return columns;
}

} // namespace shell
