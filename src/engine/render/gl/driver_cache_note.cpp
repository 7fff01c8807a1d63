#include "engine/render/gl/driver_cache_note.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/files.h"

namespace mirelo {
namespace {

/// Where Mesa's drivers keep what they compile, when not in their usual folder: a note for one is no note for another.
constexpr const char* kDriverCacheVariable = "MESA_SHADER_CACHE_DIR";

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path CacheFolder() {
    if (const std::string cache = Setting("XDG_CACHE_HOME"); !cache.empty()) return std::filesystem::path(cache);
    const std::string home = Setting("HOME");
    return home.empty() ? std::filesystem::path() : std::filesystem::path(home) / ".cache";
}

/// Each build of the program has programs of its own.
std::string ThisBuild() {
    std::error_code failed;
    const auto written = std::filesystem::last_write_time("/proc/self/exe", failed);
    return failed ? std::string() : std::to_string(written.time_since_epoch().count());
}

}  // namespace

DriverCacheNote::DriverCacheNote(std::string_view renderer) {
    const std::filesystem::path folder = CacheFolder();
    const std::string build = ThisBuild();
    if (folder.empty() || build.empty()) return;
    const std::string key = fmt::format("{}|{}|{}", renderer, Setting(kDriverCacheVariable), build);
    path = (folder / "mirelo" / fmt::format("driver-{:016x}", std::hash<std::string>{}(key))).string();
}

bool DriverCacheNote::Kept() const {
    return !path.empty() && FileExists(path);
}

void DriverCacheNote::Keep() const {
    if (path.empty() || Kept()) return;
    std::error_code failed;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failed);
    if (!failed) std::ofstream{path};
}

}  // namespace mirelo
