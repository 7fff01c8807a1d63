/*
 * Gives the bake of one source its file access and keeps a record of it. Reads, listings and
 * existence checks first note a marked string, and ContentOf can later turn that string back into
 * the present content for comparison. Results gather in memory until TakeOutputs hands them over,
 * while WriteBytes puts bytes on the disk. Kinds enter a shared list through AddKind objects and
 * are read back through Kinds.
 */
#include "job.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "bake/kind_code.h"
#include "engine/core/files.h"

namespace mirelo::bake {
namespace {

// An input is one of these marks followed by a path.
constexpr char kSourceMark = 's';
constexpr char kBakedMark = 'b';
constexpr char kListingMark = 'l';

// The list is built on first use, because AddKind objects in other files may run before this
// file's own statics are ready.
std::vector<Kind>& KindList() {
    static std::vector<Kind> kinds;
    return kinds;
}

std::string MustRead(const std::string& folder, const std::string& path) {
    auto bytes = ReadFile(folder + "/" + path);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read {}", path));
    return std::move(*bytes);
}

std::vector<std::string> SourcesBelow(const Folders& folders, std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    std::vector<std::string> paths = ListFiles(folders.source + "/" + folder);
    for (std::string& path : paths) path.insert(0, folder);
    return paths;
}

}  // namespace

void WriteBytes(const std::string& path, std::string_view bytes) {
    // Not flushed to the disk like a saved game: baked files can be made again, and there are thousands.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // The thread's id keeps two threads that write the same path from sharing a temporary file,
    // and staying in the same folder lets the rename work.
    const std::string temporary = fmt::format("{}.{}.tmp", path, gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a late failure such as a full disk shows in the test below.
    file.close();
    if (!file) {
        std::filesystem::remove(temporary);
        throw std::runtime_error(fmt::format("cannot write {}", path));
    }
    std::filesystem::rename(temporary, path);
}

// `path` must stay declared before `text`, whose initialiser reads the member because the
// parameter has been moved from. This first read is not noted as an input.
Job::Job(const Folders& folders, std::string path)
    : folders(folders), path(std::move(path)), text(MustRead(folders.source, this->path)) {}

std::string Job::Folder() const {
    return path.substr(0, path.rfind('/') + 1);
}

std::string Job::PathWith(std::string_view extension) const {
    // Cuts at the first dot of the file name, so "a.b/home.x.lua" with ".glb" gives
    // "a.b/home.glb".
    return path.substr(0, path.find('.', Folder().size())).append(extension);
}

std::string Job::Read(const std::string& sourcePath) {
    NoteInput(kSourceMark + sourcePath);
    return MustRead(folders.source, sourcePath);
}

std::vector<std::string> Job::List(const std::string& sourceFolder) {
    NoteInput(kListingMark + sourceFolder);
    return SourcesBelow(folders, sourceFolder);
}

std::string Job::ReadBaked(const std::string& bakedPath) {
    NoteInput(kBakedMark + bakedPath);
    return MustRead(folders.out, bakedPath);
}

bool Job::HasBaked(const std::string& bakedPath) {
    // Noted even when the answer is no, since a later stage of files can change it.
    NoteInput(kBakedMark + bakedPath);
    return FileExists(folders.out + "/" + bakedPath);
}

void Job::Write(const std::string& bakedPath, std::string bytes) {
    if (bakedPath.empty() || bakedPath.front() == '/' || bakedPath.find("..") != std::string::npos) {
        throw std::runtime_error(fmt::format("'{}' is not a path inside the output folder", bakedPath));
    }
    if (!outputs.emplace(bakedPath, std::move(bytes)).second) {
        throw std::runtime_error(fmt::format("{} is made twice", bakedPath));
    }
}

std::string Job::ContentOf(const Folders& folders, const std::string& input) {
    const std::string path = input.substr(1);
    // Only the names count here, so a file added or renamed changes this content but an edit
    // inside one does not.
    if (input[0] == kListingMark) return fmt::format("{}", fmt::join(SourcesBelow(folders, path), "\n"));
    return ReadFile((input[0] == kBakedMark ? folders.out : folders.source) + "/" + path).value_or("");
}

void Job::NoteInput(std::string input) {
    if (std::ranges::find(inputs, input) == inputs.end()) inputs.push_back(std::move(input));
}

AddKind::AddKind(const Kind& kind, std::source_location where) {
    // `where` defaults to the place that defines the AddKind, so the file's path picks the
    // fingerprint by its ending.
    const auto known = std::ranges::find_if(
        kKindCode, [&](const auto& entry) { return std::string_view(where.file_name()).ends_with(entry.first); });
    if (known == std::end(kKindCode))
        throw std::logic_error(fmt::format("the kind {} in {} has no fingerprint", kind.name, where.file_name()));
    KindList().emplace_back(kind).code = known->second;
}

const std::vector<Kind>& Kinds() {
    return KindList();
}

}  // namespace mirelo::bake
