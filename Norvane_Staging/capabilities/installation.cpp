/*
 * Puts one file or folder in the place of another, by copying or by swapping the two. Both ways in
 * resolve their paths first and test them before the first removal, so a refused call leaves both
 * places as they were.
 */
#include "shell/capabilities/installation.h"

#include "os/file_items.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

bool canTakeThePlaceOf(const fs::path& source, const fs::path& target) {
    return os::itemExists(source) && !os::itemsOverlap(source, target);
}

bool swapInTwoMoves(const fs::path& replacement, const fs::path& installed, const fs::path& backup) {
    if (!os::moveItem(installed, backup))
        return false;
    if (!os::moveItem(replacement, installed)) {
        // The installed item goes back to its old path here, and the false below reports that the
        // replacement did not get in.
        os::moveItem(backup, installed);
        return false;
    }
    os::removeItem(backup);
    return true;
}

} // namespace

bool copyReplacing(const fs::path& from, const fs::path& to) {
    const fs::path source = os::locationOf(from);
    const fs::path target = os::locationOf(to);
    if (!canTakeThePlaceOf(source, target))
        return false;
    os::removeItem(target);
    return os::copyItem(source, target).has_value();
}

bool replaceInstalled(const fs::path& replacement, const fs::path& installed) {
    const fs::path source = os::locationOf(replacement);
    const fs::path target = os::locationOf(installed);
    const fs::path backup = target.string() + ".old";
    // Without the installed application, a backup is what an interrupted swap left: the only copy.
    if (!os::itemExists(target) || !canTakeThePlaceOf(source, target) || !canTakeThePlaceOf(source, backup))
        return false;

    os::removeItem(backup);
    if (!os::exchangeItems(source, target))
        return swapInTwoMoves(source, target, backup);
    // After the exchange the source path holds the old application, so this removes the old one
    // and not the new.
    os::removeItem(source);
    return true;
}

} // namespace shell
