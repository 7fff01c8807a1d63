#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class CanvasGroup;
class RainCloud;

enum class Weather { Clear, Rain, Snow };

/// What falls round the player: rain or snow from a cloud within `metres` of her, or from her own cloud. Rain wins.
Weather WeatherRound(const std::vector<Ref<RainCloud>>& clouds, float metres);

/// Fades the clock's pictures of rain and snow in and out with the weather round the player.
class WeatherPicture : public Component {
public:
    void OnFrame() override;

    std::vector<Ref<RainCloud>> clouds;
    Ref<CanvasGroup> rain, snow;
    /// Rain falls within about 5 m of its cloud's middle; a shower farther off is out of the picture, and she stands
    /// in sunshine.
    float reachMetres = 7;
    float fadeSeconds = 1.5f;
};

}  // namespace mirelo
