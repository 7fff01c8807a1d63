/*
 * Wraps the POSIX and filesystem calls for whole-file reading, replacing, deleting and listing.
 * Failures come back as false, an empty optional or an empty list, except that a temporary folder
 * which cannot be made throws. Replacing and deleting also flush the parent folder, since the
 * change of name is stored there and not in the file.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <stdexcept>

namespace mirelo {
namespace {

namespace fs = std::filesystem;

// Owns one descriptor and closes it when it goes. A failed open leaves -1, on which reading and
// flushing fail, so callers need only test those results.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~OpenFile() {
        if (descriptor >= 0) close(descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool ReadAll(std::string& bytes) const {
        char chunk[1 << 16];
        for (;;) {
            const ssize_t count = read(descriptor, chunk, sizeof chunk);
            if (count == 0) return true;
            // A read interrupted by a signal is tried again; it is neither an error nor the end of
            // the file.
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(chunk, count);
        }
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            // A write may take only part of the bytes, so the loop goes on with what is left.
            if (count > 0) bytes.remove_prefix(count);
        }
        return true;
    }

    bool Flush() const { return fsync(descriptor) == 0; }

private:
    int descriptor;
};

bool WriteAndFlush(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // With no bytes to write `WriteAll` succeeds at once, and it is the flush that reports a
    // failed open.
    return file.WriteAll(bytes) && file.Flush();
}

void FlushFolderOf(const std::string& path) {
    OpenFile(fs::absolute(path).parent_path(), O_DIRECTORY).Flush();
}

}  // namespace

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::string bytes;
    if (!OpenFile(path, O_RDONLY).ReadAll(bytes)) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    // The new bytes must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file. The temporary file sits beside the target because a rename cannot cross
    // file systems.
    if (!WriteAndFlush(temporary, bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    FlushFolderOf(path);
    return true;
}

std::optional<fs::file_time_type> LastWritten(const std::string& path) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    if (error) return std::nullopt;
    return written;
}

bool DeleteFile(const std::string& path) {
    // A file that was not there to begin with counts as deleted.
    if (unlink(path.c_str()) != 0) return errno == ENOENT;
    FlushFolderOf(path);
    return true;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending) {
    std::vector<std::string> names;
    std::error_code missing;
    // A folder that cannot be opened gives an iterator already at its end, so the list comes back
    // empty.
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
        std::string name = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && name.ends_with(ending)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "mirelo-XXXXXX") {
    // `mkdtemp` writes the chosen name over the six X's in place, which makes `path` the real
    // folder.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a folder like " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace mirelo
