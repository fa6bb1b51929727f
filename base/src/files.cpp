#include "base/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace base {
namespace {

namespace fs = std::filesystem;

constexpr int longest_link_chain = 40;

/// Why a pipe or a device is not read.
const std::error_code not_regular = std::make_error_code(std::errc::invalid_argument);

FileResult<> check(int status) {
    if (status != 0)
        return fail(last_system_error());
    return {};
}

/// Where a write to `path` ends up. Unlike `fs::canonical`, this follows a link to a file that does not exist yet.
FileResult<fs::path> follow_links(fs::path path) {
    for (int hop = 0; hop < longest_link_chain; ++hop) {
        std::error_code no_link;
        const fs::path target = fs::read_symlink(path, no_link);
        if (no_link)
            return path;
        path = path.parent_path() / target;
    }
    return fail(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

/// Needs the folder's lock, which lets the draft have a fixed name: killed writers leave at most one behind.
FileResult<> swap_in(const fs::path& path, std::string_view content) {
    struct stat old {};
    const bool exists = ::stat(path.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) // /dev/null, say, must stay what it is
        return File::open(path, O_WRONLY).and_then([&](const File& file) { return file.write(content); });
    if (exists && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) // a rename would get round the protection
        return fail(last_system_error());

    const fs::path draft = path.parent_path() / ("." + path.filename().string() + ".new");
    ::unlink(draft.c_str());
    const auto file = File::open(draft, O_WRONLY | O_CREAT | O_EXCL);
    if (!file)
        return fail(file.error());
    return check(exists ? ::fchmod(file->descriptor(), old.st_mode & ACCESSPERMS) : 0)
        .and_then([&] { return file->write(content); })
        .and_then([&] { return check(::fdatasync(file->descriptor())); })
        .and_then([&] { return check(::rename(draft.c_str(), path.c_str())); })
        .or_else([&](std::error_code) { ::unlink(draft.c_str()); });
}

/// Runs `write` on the file that `path` leads to. The lock is the folder's, since the file is a new one every time.
FileResult<> as_only_writer(const fs::path& path, const std::function<FileResult<>(const fs::path&)>& write) {
    const auto target = follow_links(path);
    if (!target)
        return fail(target.error());
    if (!target->has_filename())
        return fail(std::make_error_code(std::errc::no_such_file_or_directory));

    const fs::path folder = target->has_parent_path() ? target->parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return fail(error);
    return lock_folder(folder).and_then([&](const File&) { return write(*target); });
}

} // namespace

std::error_code last_system_error() {
    return {errno, std::generic_category()};
}

FileResult<File> File::open(const fs::path& path, int flags) {
    const int descriptor = TEMP_FAILURE_RETRY(::open(path.c_str(), flags | O_CLOEXEC, DEFFILEMODE));
    if (descriptor < 0)
        return fail(last_system_error());
    return File(descriptor);
}

File& File::operator=(File&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

File::~File() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

FileResult<std::string> File::read_to_end() const {
    std::string content;
    std::array<char, 16384> block;
    while (const ssize_t count = TEMP_FAILURE_RETRY(::read(descriptor_, block.data(), block.size()))) {
        if (count < 0)
            return fail(last_system_error());
        content.append(block.data(), static_cast<std::size_t>(count));
    }
    return content;
}

FileResult<> File::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::write(descriptor_, bytes.data(), bytes.size()));
        if (count < 0)
            return fail(last_system_error());
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return {};
}

FileResult<File> lock_folder(const fs::path& folder) {
    auto file = File::open(folder, O_RDONLY | O_DIRECTORY);
    // Some network file systems cannot lock a folder. Writing unlocked there is better than never writing.
    if (file)
        TEMP_FAILURE_RETRY(::flock(file->descriptor(), LOCK_EX));
    return file;
}

FileResult<std::string> read_file(const fs::path& path) {
    return File::open(path, O_RDONLY).and_then([](const File& file) { return file.read_to_end(); });
}

FileResult<std::string> read_regular_file(const fs::path& path) {
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    return File::open(path, O_RDONLY | O_NONBLOCK).and_then([](const File& file) -> FileResult<std::string> {
        struct stat status {};
        if (::fstat(file.descriptor(), &status) != 0)
            return fail(last_system_error());
        if (!S_ISREG(status.st_mode))
            return fail(not_regular);
        return file.read_to_end();
    });
}

FileResult<> replace_file(const fs::path& path, std::string_view content) {
    return as_only_writer(path, [&](const fs::path& target) { return swap_in(target, content); });
}

FileResult<> update_file(const fs::path& path, const std::function<std::string(std::string_view)>& edit) {
    return as_only_writer(path, [&](const fs::path& target) -> FileResult<> {
        const auto old = read_regular_file(target);
        if (!old && old.error() != std::errc::no_such_file_or_directory && old.error() != not_regular)
            return fail(old.error());
        return swap_in(target, edit(old.value_or("")));
    });
}

} // namespace base
