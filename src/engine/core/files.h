#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo {

bool FileExists(const std::string& path);

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file so that a crash or a full disk leaves either the old one or the new one, whole.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view bytes);

/// When the file was last written; nothing when there is no such file.
std::optional<std::filesystem::file_time_type> LastWritten(const std::string& path);

/// True when the file is gone afterwards.
[[nodiscard]] bool DeleteFile(const std::string& path);

/// The files in and below a folder whose names end so, sorted, relative to the folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view ending = {});

/// A new empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace mirelo
