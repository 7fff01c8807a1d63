#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/offscreen_context.h"
#include "engine/scene/runtime.h"

namespace mirelo {

/// In place of a quality level.
inline constexpr int kNoDrawing = -1;

/// The game as `mirelo` starts it, but with no window and no sound device. Its log shows only errors.
class ShippedGame {
public:
    ShippedGame(const std::string& dataFolder, int quality);

    void Run(int frames);
    /// One picture, waited for; nothing without drawing.
    void Draw();
    /// Plays by the wall clock, as the real loop does.
    void PlayUntil(const std::function<bool()>& done);
    /// Plays by the wall clock for that long, and gives the longest frame with its picture, in milliseconds.
    double LongestFrameOver(double seconds);
    /// Presses an action for one frame.
    void Tap(const char* action);

    /// Programs that pictures since the start had to compile: those a warm-up missed, and the warm-ups' own.
    int programsCompiled = 0;

    static bool AtTitle();
    static bool InControl();
    /// Chooses "Continue" on the title.
    static void Continue();

private:
    const LogSink errorsOnly;
    std::optional<OffscreenContext> context;
    std::optional<Runtime> runtime;
};

/// A game well under way: the player in the square with a party of five, friends with everyone, the café furnished.
struct BusyVillage {
    explicit BusyVillage(int quality = kNoDrawing, float hour = 13);

    /// Brings every villager and animal to the square, in front of the player.
    void GatherEveryone();

    const TemporaryFolder dataFolder;
    ShippedGame game;
};

template <class Work>
double MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace mirelo
