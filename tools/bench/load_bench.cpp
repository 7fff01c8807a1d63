#include "load_bench.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/time.h"
#include "game/input_action.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"
#include "shipped_game.h"

namespace mirelo {
namespace {

constexpr const char* kFiguresFile = "/figures.txt";
constexpr double kLookAroundSeconds = 4;  // of drawn play after control, turning the camera
constexpr double kWardrobeSeconds = 1;
constexpr int kAfternoon = 13, kNight = 22;  // o'clock
/// Where Mesa's drivers keep the shaders they have compiled.
constexpr std::string_view kDriverCacheVariable = "MESA_SHADER_CACHE_DIR";

/// On a clock that all processes share.
double NowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// `label` is "VmHWM:" for the most held since starting, "VmRSS:" for what is held now.
double ResidentMegabytes(const std::string& label) {
    const std::string status = ReadFile("/proc/self/status").value();
    return std::stod(status.substr(status.find(label) + label.size())) / 1024;
}

/// With `driverCache`, the driver keeps its compiled shaders there rather than in its usual folder.
bool LoadInNewProcess(const std::string& dataFolder, int quality, const std::string& driverCache = {}) {
    const std::string level = std::to_string(quality);
    const char* arguments[] = {"/proc/self/exe", kLoadOnceOption, dataFolder.c_str(), level.c_str(), nullptr};
    const std::string setting = fmt::format("{}=", kDriverCacheVariable);
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (driverCache.empty() || !std::string_view(*variable).starts_with(setting)) variables.emplace_back(*variable);
    if (!driverCache.empty()) variables.push_back(setting + driverCache);
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    int status = 1;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environment.data()) == 0)
        waitpid(child, &status, 0);
    return status == 0;
}

/// What one start left in the data folder, in milliseconds but for the megabytes and the programs.
struct StartFigures {
    double atTitle, loading, longestFrame, megabytes, programsCompiledInPlay, megabytesAtEnd, longestWardrobeFrame;
};

StartFigures ReadFigures(const std::string& folder) {
    StartFigures figures{};
    std::istringstream(ReadFile(folder + kFiguresFile).value()) >> figures.atTitle >> figures.loading >>
        figures.longestFrame >> figures.megabytes >> figures.programsCompiledInPlay >> figures.megabytesAtEnd >>
        figures.longestWardrobeFrame;
    return figures;
}

/// From "Continue" to control by the wall clock, the loading screen's waits included; also from starting the program
/// to the title's first picture, the longest frame while then looking round (which shows a shader cache that is
/// empty) and on first opening the wardrobe, with the programs compiled then (which the warm-up missed), and the most
/// memory held by the time the village has been played in for a while, and what is held then. The `_cold` figures are
/// of one more start, with the driver's shader cache empty, as on a player's first start on a new machine. The save is
/// at the hour given, by day or by night.
void LoadWorld(benchmark::State& state) {
    const BusyVillage village(kNoDrawing, state.range(1));
    MireloGlobal::pauseMenu()->SaveGame();
    const std::string& folder = village.dataFolder.Path();
    const auto count = [&](const StartFigures& figures) {
        state.counters["longest_frame_ms"] = std::max<double>(state.counters["longest_frame_ms"], figures.longestFrame);
        state.counters["wardrobe_frame_ms"] =
            std::max<double>(state.counters["wardrobe_frame_ms"], figures.longestWardrobeFrame);
        state.counters["resident_mb"] = figures.megabytes;
        state.counters["village_mb"] = figures.megabytesAtEnd;
        state.counters["programs_in_play"] =
            std::max<double>(state.counters["programs_in_play"], figures.programsCompiledInPlay);
    };
    for (auto _ : state) {
        const double started = NowInMilliseconds();
        if (!LoadInNewProcess(folder, state.range(0))) return state.SkipWithError("the game did not load");
        const StartFigures figures = ReadFigures(folder);
        state.SetIterationTime(figures.loading / 1000);
        state.counters["title_ms"] += (figures.atTitle - started) / state.max_iterations;
        count(figures);
    }
    if (state.range(0) == kNoDrawing) return;
    const TemporaryFolder emptyDriverCache;
    const double started = NowInMilliseconds();
    if (!LoadInNewProcess(folder, state.range(0), emptyDriverCache.Path()))
        return state.SkipWithError("the game did not load with an empty driver cache");
    const StartFigures cold = ReadFigures(folder);
    state.counters["title_cold_ms"] = cold.atTitle - started;
    state.counters["loading_cold_ms"] = cold.loading;
    count(cold);
}
BENCHMARK(LoadWorld)
    ->ArgNames({"quality", "hour"})
    ->Args({kNoDrawing, kAfternoon})
    ->Args({0, kAfternoon})
    ->Args({0, kNight})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

void LoadOnce(const std::string& dataFolder, int quality) {
    ShippedGame game(dataFolder, quality);
    game.PlayUntil(game.AtTitle);
    const double atTitle = NowInMilliseconds();
    game.Run(1);
    const double loading = MillisecondsOf([&] { game.Continue(), game.PlayUntil(game.InControl); });
    Use<Input>().SetActionValue(InputAction::CameraHorizontal, 1);
    game.programsCompiled = 0;
    const double longestFrame = game.LongestFrameOver(kLookAroundSeconds);
    Use<Input>().SetActionValue(InputAction::CameraHorizontal, 0);
    game.Tap(InputAction::CharacterCreator);
    const double longestWardrobeFrame = game.LongestFrameOver(kWardrobeSeconds);
    const int programsCompiledInPlay = game.programsCompiled;
    game.Tap(InputAction::Pause);
    game.Run(10 * Time::kFramesPerSecond);
    if (!WriteFileAtomically(
            dataFolder + kFiguresFile,
            fmt::format("{} {} {} {} {} {} {}", atTitle, loading, longestFrame, ResidentMegabytes("VmHWM:"),
                        programsCompiledInPlay, ResidentMegabytes("VmRSS:"), longestWardrobeFrame)))
        throw std::runtime_error("cannot write the figures");
}

}  // namespace mirelo
