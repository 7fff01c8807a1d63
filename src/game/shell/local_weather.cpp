/*
 * Turns the clouds in reach into two eased amounts, rain and snow, and copies them to the
 * pictures. LocalWeather works in OnFrame and WeatherPicture in OnLateFrame, so the pictures show
 * this frame's amounts.
 */
#include "game/shell/local_weather.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/shell/rain_cloud.h"

namespace mirelo {

Weather WeatherRound(const std::vector<Ref<RainCloud>>& clouds, float metres) {
    const auto falls = [&clouds, metres](bool (RainCloud::*what)() const) {
        return std::ranges::any_of(clouds, [&](const Ref<RainCloud>& cloud) {
            return cloud && ((*cloud).*what)() && cloud->Grown() && cloud->FallsWithin(metres);
        });
    };
    if (falls(&RainCloud::Raining)) return Weather::Rain;
    return falls(&RainCloud::Snowing) ? Weather::Snow : Weather::Clear;
}

void LocalWeather::OnFrame() {
    const Weather now = WeatherRound(clouds, reachMetres);
    const float step = fadeSeconds > 0 ? Time::Delta() / fadeSeconds : 1;
    // The two ease apart from each other: 0.25 s after full rain turns to snow, with a fade of 1
    // s, rain is 0.75 and snow 0.25.
    rain = MoveTowards(rain, now == Weather::Rain ? 1 : 0, step);
    snow = MoveTowards(snow, now == Weather::Snow ? 1 : 0, step);
}

void WeatherPicture::OnLateFrame() {
    if (!weather) return;
    if (rain) rain->alpha = weather->rain;
    if (snow) snow->alpha = weather->snow;
}

}  // namespace mirelo
