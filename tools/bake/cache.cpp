/*
 * Keeps baked results in a shared folder and finds them again in two steps. The source key, known
 * before a job runs, names a file that lists the inputs the job read. Their present content,
 * hashed together with the source key, names the file of outputs. An edited input therefore leads
 * to another file name and a miss, not to an old result.
 */
#include "cache.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>

#include "engine/core/files.h"

namespace mirelo::bake {
namespace {

/// 64-bit FNV-1a over a run of texts.
class Hasher {
public:
    Hasher& Add(std::string_view text) {
        for (const unsigned char byte : text) Mix(byte);
        // Mixing in the length keeps the borders between texts: "ab", "c" and "a", "bc" hold the
        // same bytes but would otherwise hash alike.
        Mix(text.size());
        return *this;
    }
    std::string Hex() const { return fmt::format("{:016x}", state); }

private:
    void Mix(uint64_t value) { state = (state ^ value) * 0x100000001b3; }
    uint64_t state = 0xcbf29ce484222325;
};

/// Each text with its length before it, and their number before all.
std::string Pack(const std::vector<std::string>& texts) {
    std::string bytes;
    const auto addSize = [&](uint64_t size) { bytes.append(reinterpret_cast<const char*>(&size), sizeof size); };
    addSize(texts.size());
    for (const std::string& text : texts) {
        addSize(text.size());
        bytes += text;
    }
    return bytes;
}

std::optional<std::vector<std::string>> Unpack(const std::string& path) {
    const auto bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    std::string_view rest = *bytes;
    const auto takeSize = [&](uint64_t& size) {
        if (rest.size() < sizeof size) return false;
        std::memcpy(&size, rest.data(), sizeof size);
        rest.remove_prefix(sizeof size);
        // No size may exceed the bytes left, so a cut-off file is refused before anything is
        // copied from it. The count passes the same test, which a whole file meets because each
        // text takes at least the 8 bytes of its size.
        return size <= rest.size();
    };
    uint64_t count = 0;
    if (!takeSize(count)) return std::nullopt;
    std::vector<std::string> texts;
    // The loop's step drops a text's bytes only after the body has copied them.
    for (uint64_t size = 0; texts.size() < count; rest.remove_prefix(size)) {
        if (!takeSize(size)) return std::nullopt;
        texts.emplace_back(rest.substr(0, size));
    }
    return texts;
}

std::string InputsFile(const Folders& folders, const std::string& sourceKey) {
    return fmt::format("{}/{}.inputs", folders.cache, sourceKey);
}

std::string OutputsFile(const Folders& folders, const std::string& sourceKey, const std::vector<std::string>& inputs) {
    return fmt::format("{}/{}.outputs", folders.cache, ResultKey(folders, sourceKey, inputs));
}

}  // namespace

std::string SourceKey(const Kind& kind, const Job& job) {
    return Hasher()
        .Add(kind.name)
        .Add(std::to_string(kind.version))
        .Add(kind.code)
        .Add(job.Path())
        .Add(job.Text())
        .Hex();
}

std::string ResultKey(const Folders& folders, const std::string& sourceKey, const std::vector<std::string>& inputs) {
    Hasher hasher;
    hasher.Add(sourceKey);
    // The order of the inputs counts, so the list must be passed as it was recorded.
    for (const std::string& input : inputs) hasher.Add(input).Add(Job::ContentOf(folders, input));
    return hasher.Hex();
}

std::optional<Result> FindInCache(const Folders& folders, const std::string& sourceKey) {
    if (folders.cache.empty()) return std::nullopt;
    auto inputs = Unpack(InputsFile(folders, sourceKey));
    if (!inputs) return std::nullopt;
    auto texts = Unpack(OutputsFile(folders, sourceKey, *inputs));
    if (!texts) return std::nullopt;
    Result result{std::move(*inputs), {}};
    // Paths and contents alternate, as StoreInCache lays them out; an odd text at the end is
    // ignored.
    for (size_t i = 0; i + 1 < texts->size(); i += 2) result.outputs[(*texts)[i]] = std::move((*texts)[i + 1]);
    return result;
}

void StoreInCache(const Folders& folders, const std::string& sourceKey, const Result& result) {
    if (folders.cache.empty()) return;
    std::vector<std::string> texts;
    for (const auto& [path, bytes] : result.outputs) texts.insert(texts.end(), {path, bytes});
    try {
        // A lookup starts from the inputs file, so that one is written last: if writing the
        // outputs fails, it is left untouched.
        WriteBytes(OutputsFile(folders, sourceKey, result.inputs), Pack(texts));
        WriteBytes(InputsFile(folders, sourceKey), Pack(result.inputs));
    } catch (const std::exception& error) {
        fmt::print(stderr, "warning: the bake cache was not written: {}\n", error.what());
    }
}

}  // namespace mirelo::bake
