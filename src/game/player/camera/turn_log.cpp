#include "game/player/camera/turn_log.h"

#include <cmath>
#include <numeric>

#include "engine/core/log.h"

namespace mirelo {
namespace {

constexpr std::array<const char*, TurnLog::kCauses> kCauseNames{
    "mouse",    "keys/pad/touch", "automatic camera", "talk framing",
    "mounting", "held view",      "by itself",        "other turners",
};

}  // namespace

void TurnLog::AddMouse(Vec2 pixels, bool looking) {
    if (pixels == Vec2{}) return;
    mouseTravel += glm::abs(pixels);
    ++mouseFrames;
    lookedFrames += looking;
}

void TurnLog::EndFrame(float realNow) {
    ++frames;
    if (since == -kInfinity) since = realNow;
    if (realNow - since < kSeconds) return;
    if (const std::string line = Line(); !line.empty()) LogDebug("{}", line);
    *this = {};
    since = realNow;
}

std::string TurnLog::Line() const {
    const float net = std::accumulate(turned.begin(), turned.end(), 0.0f);
    const bool anyCause = std::ranges::any_of(turned, [](float degrees) { return std::abs(degrees) > kLeastDegrees; });
    if (std::abs(net) <= kLeastDegrees && std::abs(viewTurned) <= kLeastDegrees && !anyCause) return {};
    std::string line =
        fmt::format("[my_Cam] yaw turned {:+.1f}° (the view {:+.1f}°) in {} frames:", net, viewTurned, frames);
    for (int cause = 0; cause < kCauses; ++cause)
        if (std::abs(turned[cause]) > kLeastDegrees)
            line += fmt::format(" {} {:+.1f}°", kCauseNames[cause], turned[cause]);
    return line + fmt::format("; mouse moved {:.0f},{:.0f} px in {} frames, {} of them looking", mouseTravel.x,
                              mouseTravel.y, mouseFrames, lookedFrames);
}

}  // namespace mirelo
