#include "load_bench.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "engine/render/graphics.h"
#include "engine/scene/time.h"
#include "game/shell/menus/pause_manager.h"
#include "game/shell/mirelo_global.h"
#include "shipped_game.h"

namespace mirelo {
namespace {

constexpr const char* kFiguresFile = "/figures.txt";

/// On a clock that all processes share.
double NowInMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double PeakResidentMegabytes() {
    const std::string status = ReadFile("/proc/self/status").value(), label = "VmHWM:";
    return std::stod(status.substr(status.find(label) + label.size())) / 1024;
}

bool LoadInNewProcess(const std::string& dataFolder, int quality) {
    const std::string level = std::to_string(quality);
    const char* arguments[] = {"/proc/self/exe", kLoadOnceOption, dataFolder.c_str(), level.c_str(), nullptr};
    pid_t child = 0;
    int status = 1;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) == 0)
        waitpid(child, &status, 0);
    return status == 0;
}

/// From "Continue" to control by the wall clock, the loading screen's waits included; also from starting the program
/// to the title's first picture, and the most memory held by the time the village has been played in for a while.
void LoadWorld(benchmark::State& state) {
    const BusyVillage village;
    MireloGlobal::pauseMenu()->SaveGame();
    const std::string& folder = village.dataFolder.Path();
    for (auto _ : state) {
        const double started = NowInMilliseconds();
        if (!LoadInNewProcess(folder, state.range(0))) return state.SkipWithError("the game did not load");
        double atTitle, loading, megabytes;
        std::istringstream(ReadFile(folder + kFiguresFile).value()) >> atTitle >> loading >> megabytes;
        state.SetIterationTime(loading / 1000);
        state.counters["title_ms"] += (atTitle - started) / state.max_iterations;
        state.counters["resident_mb"] = megabytes;
    }
}
BENCHMARK(LoadWorld)
    ->ArgName("quality")
    ->Arg(kNoDrawing)
    ->Arg(0)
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
    game.Run(10 * Time::kFramesPerSecond);
    if (!WriteFileAtomically(dataFolder + kFiguresFile,
                             fmt::format("{} {} {}", atTitle, loading, PeakResidentMegabytes())))
        throw std::runtime_error("cannot write the figures");
}

}  // namespace mirelo
