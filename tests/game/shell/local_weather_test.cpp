/*
 * Tests which weather the player is shown for the clouds around her, and how the weather picture
 * fades with it. Clouds are added by hand to the list that the local weather reads; one group asks
 * for the resulting weather directly, the other runs time and watches the picture and the overcast
 * value follow.
 */
#include "game/shell/local_weather.h"

#include "engine/ui/canvas.h"
#include "game/shell/rain_cloud.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

class LocalWeatherTest : public SceneTest {
protected:
    RainCloud& Cloud(float metresAway, bool own = false) {
        auto& cloud = NewObject("Cloud").Add<RainCloud>();
        cloud.rain = cloud.Owner().AddChild("Rain").Add<ParticleSystem>();
        cloud.snow = cloud.Owner().AddChild("Snow").Add<ParticleSystem>();
        cloud.distanceToPlayer = metresAway;
        cloud.playerCloud = own;
        weather.clouds.emplace_back(cloud);
        return cloud;
    }

    Weather Round() const { return WeatherRound(weather.clouds, weather.reachMetres); }

    // Declared before weather and picture, which are found on it: members are initialised in this
    // order.
    SceneObject& root = Build([](SceneObject& root) {
        auto& picture = root.Add<WeatherPicture>();
        picture.weather = root.Add<LocalWeather>();
        picture.rain = root.AddChild("Rain").Add<CanvasGroup>();
        picture.snow = root.AddChild("Snow").Add<CanvasGroup>();
        picture.rain->alpha = picture.snow->alpha = 0;
    });
    LocalWeather& weather = root.Require<LocalWeather>();
    WeatherPicture& picture = root.Require<WeatherPicture>();
};

TEST_F(LocalWeatherTest, ShowsWhatFallsNearThePlayerOrFromHerOwnCloud) {
    RainCloud& near = Cloud(4);
    // A shower across the yard falls out of her sight, and she stands in sunshine.
    RainCloud& far = Cloud(15);
    RainCloud& own = Cloud(500, true);
    // Fully grown from the start, so that distance and ownership alone decide here.
    for (RainCloud* cloud : {&near, &far, &own}) cloud->t = 1;
    EXPECT_EQ(Round(), Weather::Clear);
    far.StartRain();
    EXPECT_EQ(Round(), Weather::Clear);
    // Her own cloud counts at 500 metres, where the shower at 15 does not; rain close by then wins
    // over its snow.
    own.StartSnow();
    EXPECT_EQ(Round(), Weather::Snow);
    near.StartRain();
    EXPECT_EQ(Round(), Weather::Rain);
}

// The drops of a cloud still growing die in the air, so the clock shows the rain only as it reaches the ground.
TEST_F(LocalWeatherTest, ThePictureChangesAsTheRainReachesTheGroundAndAsItsLastDropsLand) {
    RainCloud& cloud = Cloud(5);
    cloud.transitionSpeed = 0.5f;
    cloud.StartRain();
    // At a speed of 0.5 a cloud takes 2 seconds to grow, so at 1.9 it is not there yet. The 0.1
    // that follows completes it, and half a fade more leaves the picture near the middle.
    RunSeconds(1.9f);
    EXPECT_FALSE(cloud.Grown());
    EXPECT_EQ(Round(), Weather::Clear);
    EXPECT_EQ(picture.rain->alpha, 0);
    RunSeconds(0.1f + weather.fadeSeconds / 2);
    EXPECT_GT(picture.rain->alpha, 0.2f);
    EXPECT_LT(picture.rain->alpha, 0.8f);
    RunSeconds(weather.fadeSeconds);
    EXPECT_EQ(picture.rain->alpha, 1);
    EXPECT_EQ(weather.Overcast(), 1);
    EXPECT_EQ(picture.snow->alpha, 0);
    cloud.Stop();
    RunSeconds(weather.fadeSeconds * 1.1f);
    EXPECT_EQ(picture.rain->alpha, 0);
    EXPECT_EQ(weather.Overcast(), 0);
}

}  // namespace
}  // namespace mirelo
