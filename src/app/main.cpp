/*
 * Reads the command line, then builds the window, the audio device and the runtime, starts the
 * game and hands control to the loop. Any std::exception thrown on the way becomes one line on
 * stderr and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <filesystem>
#include <random>

#include "app/loop.h"
#include "content/game.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/runtime.h"
#include "engine/window/window.h"

namespace mirelo {
namespace {

// An empty choice means the window's default folder. Otherwise missing parent folders are made
// too, and one that already exists is no error.
std::string PrepareDataFolder(const std::string& chosen) {
    if (chosen.empty()) return Window::DefaultDataFolder();
    std::error_code error;
    std::filesystem::create_directories(chosen, error);
    if (error) throw std::runtime_error(fmt::format("cannot keep saved games in {} ({})", chosen, error.message()));
    return chosen;
}

/// Until the player chooses a quality, a machine with no graphics card gets the one it can keep up with.
void ChooseFirstQuality() {
    if (Use<Graphics>().features.software) Use<Graphics>().SetQualityLevel(0);
}

void Play(const std::string& chosenFolder) {
    const std::string dataFolder = PrepareDataFolder(chosenFolder);
    // Locals are destroyed in reverse order: the runtime goes first, then the audio device, and
    // the window last.
    Window window;
    window.PrepareToDraw();
    AudioDevice speakers;
    Runtime runtime({.dataFolder = dataFolder,
                     .seed = std::random_device()(),
                     .wallClock = [] { return std::time(nullptr); },
                     .systemLanguage = Window::SystemLanguage()});
    // Without a sound card the game plays on in silence.
    Mixer* output = speakers.Output();
    // With no output the mixers stay as they were, while speakersMissing is set either way.
    if (output) Use<Audio>().mixers = {output};
    Use<Audio>().speakersMissing = output == nullptr;
    ChooseFirstQuality();
    StartGame();
    RunLoop(runtime, window);
}

}  // namespace
}  // namespace mirelo

int main(int argc, char** argv) {
    CLI::App options("Mirelo: run a cat café in a small, friendly world.", "mirelo");
    std::string dataFolder;
    options.add_option("--data-dir", dataFolder, "Keep saved games and settings in this folder")->type_name("DIR");
    bool debugLog = false;
    options.add_flag("--debug-log", debugLog, "Also print what the rules are doing, for developers");
    options.set_version_flag("--version", "Mirelo " MIRELO_VERSION);
    // Returns from main on a parse error, and also for --help and --version, so none of these
    // opens a window.
    CLI11_PARSE(options, argc, argv);
    mirelo::ShowDebugLog(debugLog);
    try {
        mirelo::Play(dataFolder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "mirelo: {}\n", error.what());
        return 1;
    }
}
