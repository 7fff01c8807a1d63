#pragma once

#include <map>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace mirelo::bake {

/// The folders a bake reads and writes. An empty `cache` means there is no shared cache.
struct Folders {
    std::string source;
    std::string out;
    std::string cache;
};

/// Baked files: bytes by path below the output folder.
using Outputs = std::map<std::string, std::string>;

/// Makes the folders it needs, and writes by renaming, so that another baker never reads half a file. Throws.
void WriteBytes(const std::string& path, std::string_view bytes);

/// The baking of one source file. All reading goes through it, so that the baker knows when to redo the work.
/// Jobs run on many threads at once. To fail, throw: the message is reported with the source's path.
class Job {
public:
    Job(const Folders& folders, std::string path);

    /// Below the source folder, such as "models/village/homes.lua".
    const std::string& Path() const { return path; }
    /// The path without its file name, such as "models/village/".
    std::string Folder() const;
    /// The path with another ending in place of its extension.
    std::string PathWith(std::string_view extension) const;
    const std::string& Text() const { return text; }

    /// Another source file.
    std::string Read(const std::string& sourcePath);
    /// The sorted paths of all source files below a folder.
    std::vector<std::string> List(const std::string& sourceFolder);
    /// A file that a kind of an earlier stage wrote.
    std::string ReadBaked(const std::string& bakedPath);
    bool HasBaked(const std::string& bakedPath);

    void Write(const std::string& bakedPath, std::string bytes);

    const std::vector<std::string>& Inputs() const { return inputs; }
    Outputs TakeOutputs() { return std::move(outputs); }

    /// The present content of one of `Inputs()`; empty when it is gone.
    static std::string ContentOf(const Folders& folders, const std::string& input);

private:
    void NoteInput(std::string input);

    const Folders& folders;
    std::string path;
    std::string text;
    std::vector<std::string> inputs;
    Outputs outputs;
};

/// A kind of asset. A source that no kind takes is copied as it is; one that several take is baked by each.
/// Lua files in a folder named "lib" below a kind's `folder` are only there to be required, and bake to nothing.
struct Kind {
    std::string_view name;
    int version = 1;  ///< raise it when the kind writes otherwise with its code unchanged, as with a new library
    std::string_view folder;  ///< sources below this, such as "models/"; empty for anywhere
    std::string_view suffix;  ///< whose names end in this
    void (*bake)(Job&) = nullptr;
    int stage = 0;          ///< later stages may read what earlier ones wrote
    std::string_view code;  ///< a fingerprint of the code that bakes it, which AddKind fills in
};

/// Define one at namespace scope beside the kind's code: `const AddKind kSounds({...});`
struct AddKind {
    explicit AddKind(const Kind& kind, std::source_location where = std::source_location::current());
};

const std::vector<Kind>& Kinds();

}  // namespace mirelo::bake
