#include "os/file_items.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace os {
namespace {

namespace fs = std::filesystem;

base::FileResult<> outcomeOf(std::error_code error) {
    if (error)
        return base::fail(error);
    return {};
}

/// A copy that is renamed into place before its bytes are on the disk would come back empty from a power cut.
void writeThrough(const fs::path& item) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(item, error);
    if (fs::is_directory(status))
        for (fs::directory_iterator child(item, error), end; child != end; child.increment(error))
            writeThrough(*child);
    else if (const auto file = base::File::open(item, O_RDONLY | O_NOFOLLOW))
        ::fdatasync(file->descriptor());
}

} // namespace

bool itemExists(const fs::path& item) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(item, ignored));
}

fs::path locationOf(const fs::path& item) {
    std::error_code error;
    fs::path path = fs::absolute(item, error);
    if (!path.has_filename())
        path = path.parent_path();
    if (path.filename() == "." || path.filename() == "..")
        return fs::canonical(path, error);
    const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
    return error || folder.empty() ? fs::path() : folder / path.filename();
}

bool itemsOverlap(const fs::path& first, const fs::path& second) {
    const fs::path one = locationOf(first);
    const fs::path other = locationOf(second);
    const auto [restOfOne, restOfOther] = std::mismatch(one.begin(), one.end(), other.begin(), other.end());
    return restOfOne == one.end() || restOfOther == other.end();
}

fs::path nearestFolder(const fs::path& path) {
    std::error_code ignored;
    fs::path folder = fs::absolute(path, ignored);
    while (folder.has_relative_path() && !fs::is_directory(folder, ignored))
        folder = folder.parent_path();
    return folder;
}

void removeItem(const fs::path& item) {
    std::error_code ignored;
    fs::remove_all(item, ignored);
}

base::FileResult<> copyItem(const fs::path& from, const fs::path& to) {
    if (itemExists(to))
        return base::fail(std::make_error_code(std::errc::file_exists));
    std::error_code error;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error)
        removeItem(to);
    else
        writeThrough(to);
    return outcomeOf(error);
}

base::FileResult<> moveItem(const fs::path& from, const fs::path& to) {
    if (itemExists(to))
        return base::fail(std::make_error_code(std::errc::file_exists));
    std::error_code error;
    fs::rename(from, to, error);
    if (error == std::errc::cross_device_link)
        return copyItem(from, to).map([&] { removeItem(from); });
    return outcomeOf(error);
}

base::FileResult<> exchangeItems(const fs::path& first, const fs::path& second) {
    if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) != 0)
        return base::fail(base::last_system_error());
    return {};
}

std::optional<QString> qtFileName(const fs::path& path) {
    const QByteArray native = QByteArray::fromStdString(path.native());
    QString name = QFile::decodeName(native);
    if (QFile::encodeName(name) != native)
        return std::nullopt;
    return name;
}

} // namespace os
