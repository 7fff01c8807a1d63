/*
 * Sums yaw turns per cause over a window of about a second and writes them out as one debug line.
 * `Add` feeds the sums directly, while `Tell` only notes a claim that `AddOthers` later books.
 * `EndFrame` closes the window, logs what `Line` returns and starts the sums afresh.
 */
#include "game/player/camera/turn_log.h"

#include <cmath>
#include <numeric>

#include "engine/core/log.h"

namespace mirelo {
namespace {

// Indexed by `Cause`, so the order must follow the enum's.
constexpr std::array<const char*, TurnLog::kCauses> kCauseNames{
    "mouse",     "keys/pad/touch", "automatic camera", "talk framing", "mounting", "held view",
    "by itself", "other turners",  "cooking",          "arriving",     "throw",
};

// How far it went beyond where it ended, when that is worth telling.
std::string SwungText(float net, float swung) {
    // Out 10° and back gives a net of 0° but 20° swung, so the swing is told.
    return swung - std::abs(net) > TurnLog::kLeastDegrees ? fmt::format(" (swung {:.1f}°)", swung) : "";
}

}  // namespace

void TurnLog::Add(Cause cause, float degrees) {
    turned[static_cast<int>(cause)] += degrees;
    swung[static_cast<int>(cause)] += std::abs(degrees);
}

void TurnLog::Tell(Cause cause, float degrees) {
    told[static_cast<int>(cause)] += degrees;
}

void TurnLog::AddOthers(float degrees, Cause untold) {
    for (int cause = 0; cause < kCauses; ++cause) Add(static_cast<Cause>(cause), told[cause]);
    // If 5° was told of a turn of 8°, the other 3° goes to `untold`.
    Add(untold, degrees - std::accumulate(told.begin(), told.end(), 0.0f));
    ForgetTold();
}

void TurnLog::AddView(float degrees) {
    viewTurned += degrees;
    viewSwung += std::abs(degrees);
}

void TurnLog::AddMouse(Vec2 pixels, bool looking) {
    if (pixels == Vec2{}) return;
    mouseTravel += glm::abs(pixels);
    ++mouseFrames;
    lookedFrames += looking;
}

void TurnLog::EndFrame(float realNow) {
    ++frames;
    // Without this the first frame would already count as a full window.
    if (since == -kInfinity) since = realNow;
    if (realNow - since < kSeconds) return;
    if (const std::string line = Line(); !line.empty()) LogDebug("{}", line);
    // Claims not yet split by `AddOthers` must outlive the reset, or their turn would go to
    // `untold`.
    const auto stillTold = told;
    *this = {};
    told = stillTold;
    since = realNow;
}

std::string TurnLog::Line() const {
    const float net = std::accumulate(turned.begin(), turned.end(), 0.0f);
    const auto told = [](float degrees) { return degrees > kLeastDegrees; };
    if (!told(viewSwung) && std::ranges::none_of(swung, told)) return {};
    std::string line = fmt::format("[my_Cam] yaw turned {:+.1f}° (the view {:+.1f}°{}) in {} frames:", net, viewTurned,
                                   SwungText(viewTurned, viewSwung), frames);
    for (int cause = 0; cause < kCauses; ++cause)
        if (told(swung[cause]))
            line += fmt::format(" {} {:+.1f}°{}", kCauseNames[cause], turned[cause],
                                SwungText(turned[cause], swung[cause]));
    return line + fmt::format("; mouse moved {:.0f},{:.0f} px in {} frames, {} of them looking", mouseTravel.x,
                              mouseTravel.y, mouseFrames, lookedFrames);
}

}  // namespace mirelo
