#pragma once

#include "base/result.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace base {

template <typename Value = void>
using FileResult = Result<Value, std::error_code>;

/// The current `errno`.
std::error_code last_system_error();

/// Owns a file descriptor.
class File {
public:
    /// `flags` as for open(2). Child processes do not inherit the file; a new one gets mode 0666 less the mask.
    static FileResult<File> open(const std::filesystem::path& path, int flags);

    explicit File(int descriptor) : descriptor_(descriptor) {}
    File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    File& operator=(File&& other) noexcept;
    ~File();

    int descriptor() const { return descriptor_; }
    FileResult<std::string> read_to_end() const;
    FileResult<> write(std::string_view bytes) const;

private:
    int descriptor_;
};

/// Waits for the folder's advisory lock, which other threads and processes respect until the result is destroyed.
FileResult<File> lock_folder(const std::filesystem::path& folder);

FileResult<std::string> read_file(const std::filesystem::path& path);

/// As `read_file`, but anything other than a regular file is an error and is not read: a pipe could block the reader
/// for ever, and a device such as /dev/zero could never end.
FileResult<std::string> read_regular_file(const std::filesystem::path& path);

/// Readers find the old content or the new, whenever they look and whenever the writer dies. The file keeps its mode,
/// a link to it is followed, and missing folders are made.
FileResult<> replace_file(const std::filesystem::path& path, std::string_view content);

/// As `replace_file`, with what `edit` makes of the old content (empty for a missing file), and no other writer in
/// between. A file that exists but cannot be read is an error, and stays as it is; one that is not a regular file is
/// not read, and counts as empty.
FileResult<> update_file(const std::filesystem::path& path, const std::function<std::string(std::string_view)>& edit);

} // namespace base
