/*
 * Picks one kind of weather from the clouds in reach each frame and moves the alpha of the two
 * pictures towards it, so one fades in while the other fades out.
 */
#include "game/shell/hud/weather_picture.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/shell/rain_cloud.h"

namespace mirelo {

Weather WeatherRound(const std::vector<Ref<RainCloud>>& clouds, float metres) {
    const auto falls = [&clouds, metres](bool (RainCloud::*what)() const) {
        return std::ranges::any_of(clouds, [&](const Ref<RainCloud>& cloud) {
            return cloud && ((*cloud).*what)() && cloud->FallsWithin(metres);
        });
    };
    if (falls(&RainCloud::Raining)) return Weather::Rain;
    return falls(&RainCloud::Snowing) ? Weather::Snow : Weather::Clear;
}

void WeatherPicture::OnFrame() {
    const Weather now = WeatherRound(clouds, reachMetres);
    // At 0.03 s a frame and a fade of 1.5 s the step is 0.02. Zero or less switches at once and
    // avoids the division.
    const float step = fadeSeconds > 0 ? Time::Delta() / fadeSeconds : 1;
    for (const auto& [picture, shows] : {std::pair{rain, Weather::Rain}, std::pair{snow, Weather::Snow}})
        if (picture) picture->alpha = MoveTowards(picture->alpha, now == shows ? 1 : 0, step);
}

}  // namespace mirelo
