#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class CanvasGroup;
class RainCloud;

enum class Weather { Clear, Rain, Snow };

/// What falls round the player: rain or snow from a grown cloud within `metres` of her, or from her own cloud. Rain
/// wins. A cloud still growing lets its drops die in the air, so it does not count until its rain reaches the ground.
Weather WeatherRound(const std::vector<Ref<RainCloud>>& clouds, float metres);

/// How much rain and snow there is round the player, easing in as the drops reach the ground and out as the last
/// ones land. The clock's pictures and the sunlight follow it.
class LocalWeather : public Component {
public:
    void OnFrame() override;
    /// 0 in sunshine, 1 under a full shower or snowfall.
    float Overcast() const { return std::max(rain, snow); }

    std::vector<Ref<RainCloud>> clouds;
    /// Rain falls within about 5 m of its cloud's middle; a shower farther off is out of the picture, and she stands
    /// in sunshine.
    float reachMetres = 7;
    /// About as long as a drop takes to fall from a cloud to the ground.
    float fadeSeconds = 1;
    float rain = 0, snow = 0;
};

/// Fades the clock's pictures of rain and snow in and out with the weather round the player.
class WeatherPicture : public Component {
public:
    void OnLateFrame() override;

    Ref<LocalWeather> weather;
    Ref<CanvasGroup> rain, snow;
};

}  // namespace mirelo
