#include "os/zip.h"

#include "os/file_items.h"

#include <QScopeGuard>

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <memory>
#include <stdexcept>
#include <vector>

// A failure at any step gives up the whole archive, so inside this file failures are exceptions, like those of
// std::filesystem. None gets past `unpackZip`.
namespace os {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t blockBytes = 64 * 1024;
constexpr mode_t keptModeBits = 0755;

void require(bool condition, const char* complaint) {
    if (!condition)
        throw std::runtime_error(complaint);
}

class ZipReader {
public:
    explicit ZipReader(const fs::path& file) {
        require(fs::is_regular_file(file), "the archive is no file");
        // Modes and links are in the directory at the archive's end, which the streaming reader never looks at.
        check(archive_read_support_format_zip_seekable(handle_.get()));
        check(archive_read_open_filename(handle_.get(), file.c_str(), blockBytes));
    }

    /// Null after the last one.
    archive_entry* nextEntry() {
        archive_entry* entry = nullptr;
        return check(archive_read_next_header(handle_.get(), &entry)) == ARCHIVE_EOF ? nullptr : entry;
    }

    void copyEntryTo(const fs::path& path) {
        const auto file = base::File::open(path, O_WRONLY | O_CREAT | O_EXCL);
        if (!file)
            throw fs::filesystem_error("cannot create", path, file.error());
        std::array<char, blockBytes> block;
        while (const std::size_t count = check(archive_read_data(handle_.get(), block.data(), block.size())))
            if (const auto written = file->write({block.data(), count}); !written)
                throw fs::filesystem_error("cannot write", path, written.error());
    }

private:
    /// Warnings count as failures: a wrong checksum is only a warning.
    la_ssize_t check(la_ssize_t status) const {
        const char* complaint = status < 0 ? archive_error_string(handle_.get()) : nullptr;
        require(status >= 0, complaint ? complaint : "the archive is damaged");
        return status;
    }

    std::unique_ptr<archive, decltype(&archive_read_free)> handle_{archive_read_new(), archive_read_free};
};

struct Link {
    fs::path path;
    fs::path target;
};

fs::path containedName(const char* text) {
    const fs::path name = text ? text : "";
    require(!name.empty() && name.is_relative() && std::count(name.begin(), name.end(), "..") == 0,
            "an entry leads outside the destination");
    return name.lexically_normal();
}

/// A target may first climb through the real folders above the link, and then only descend. After a step down it may
/// have passed another link, and ".." could be anywhere.
fs::path containedTarget(const fs::path& name, const char* text) {
    const fs::path target = text ? text : "";
    auto foldersAbove = std::distance(name.begin(), name.end()) - 1;
    bool contained = target.is_relative();
    for (const fs::path& step : target) {
        if (step == "..")
            contained = contained && foldersAbove-- > 0;
        else if (step != ".")
            foldersAbove = 0;
    }
    require(contained, "a link leads outside the destination");
    return target;
}

/// Links are made last, when every folder is already a real one, so that nothing is ever written through a link.
void unpackInto(const fs::path& emptyFolder, ZipReader reader) {
    std::vector<Link> links;
    while (archive_entry* entry = reader.nextEntry()) {
        const fs::path name = containedName(archive_entry_pathname(entry));
        const fs::path path = emptyFolder / name;
        const mode_t type = archive_entry_filetype(entry);
        fs::create_directories(type == AE_IFDIR ? path : path.parent_path());
        if (type == AE_IFLNK) {
            links.push_back({path, containedTarget(name, archive_entry_symlink(entry))});
        } else if (type != AE_IFDIR) {
            require(type == AE_IFREG, "an entry is neither a file, a folder nor a link");
            reader.copyEntryTo(path);
            fs::permissions(path, fs::perms(archive_entry_perm(entry) & keptModeBits) | fs::perms::owner_read);
        }
    }
    for (const Link& link : links)
        fs::create_symlink(link.target, link.path);
}

/// Folders that both have are merged; anything else in the way, a link included, is replaced.
void moveContents(const fs::path& from, const fs::path& to) {
    for (const fs::path& item : std::vector<fs::path>(fs::directory_iterator(from), {})) {
        const fs::path place = to / item.filename();
        if (fs::is_directory(fs::symlink_status(item)) && fs::is_directory(fs::symlink_status(place))) {
            moveContents(item, place);
        } else {
            fs::remove_all(place);
            fs::rename(item, place);
        }
    }
}

/// libarchive converts names to the thread's character set, and fails on those that do not fit into it.
auto readNamesAsUtf8() {
    const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return qScopeGuard([utf8, previous = ::uselocale(utf8)] {
        ::uselocale(previous);
        if (utf8)
            ::freelocale(utf8);
    });
}

} // namespace

base::Result<void> unpackZip(const fs::path& archive, const fs::path& destination) try {
    require(!destination.empty(), "there is no destination");
    std::string draft = nearestFolder(destination) / ".unpacking-XXXXXX";
    require(::mkdtemp(draft.data()), "the destination cannot be written");
    const auto removeDraft = qScopeGuard([&] { removeItem(draft); });
    const auto restoreLocale = readNamesAsUtf8();

    unpackInto(draft, ZipReader(archive));
    fs::create_directories(destination);
    moveContents(draft, destination);
    return {};
} catch (const std::runtime_error& error) {
    return base::fail(error.what());
}

} // namespace os
