/*
 * Checks which weather the HUD picture picks from a list of clouds, and how its rain and snow
 * layers fade. The fixture builds a picture with both layers hidden, and Cloud adds clouds to its
 * list at a set distance. One test asks WeatherRound for the answer directly; the other runs time
 * and reads the layers' alpha.
 */
#include "game/shell/hud/weather_picture.h"

#include "engine/ui/canvas.h"
#include "game/shell/rain_cloud.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

class WeatherPictureTest : public SceneTest {
protected:
    RainCloud& Cloud(float metresAway, bool own = false) {
        auto& cloud = NewObject("Cloud").Add<RainCloud>();
        cloud.rain = cloud.Owner().AddChild("Rain").Add<ParticleSystem>();
        cloud.snow = cloud.Owner().AddChild("Snow").Add<ParticleSystem>();
        cloud.distanceToPlayer = metresAway;
        cloud.playerCloud = own;
        picture.clouds.emplace_back(cloud);
        return cloud;
    }

    WeatherPicture& picture = Build([](SceneObject& root) {
                                  auto& picture = root.Add<WeatherPicture>();
                                  picture.rain = root.AddChild("Rain").Add<CanvasGroup>();
                                  picture.snow = root.AddChild("Snow").Add<CanvasGroup>();
                                  picture.rain->alpha = picture.snow->alpha = 0;
                              }).Require<WeatherPicture>();
};

TEST_F(WeatherPictureTest, ShowsWhatFallsNearThePlayerOrFromHerOwnCloud) {
    RainCloud& near = Cloud(4);
    // A shower across the yard falls out of her sight, and she stands in sunshine.
    RainCloud& far = Cloud(15);
    // At 500 metres this cloud is far beyond the one at 15 that goes unseen, so it can count only
    // through its playerCloud flag.
    RainCloud& own = Cloud(500, true);
    EXPECT_EQ(WeatherRound(picture.clouds, picture.reachMetres), Weather::Clear);
    far.StartRain();
    EXPECT_EQ(WeatherRound(picture.clouds, picture.reachMetres), Weather::Clear);
    own.StartSnow();
    EXPECT_EQ(WeatherRound(picture.clouds, picture.reachMetres), Weather::Snow);
    // The player's own cloud is still snowing here, so this also settles that rain nearby wins
    // over it.
    near.StartRain();
    EXPECT_EQ(WeatherRound(picture.clouds, picture.reachMetres), Weather::Rain);
}

TEST_F(WeatherPictureTest, TheRainFadesInAndOutWithTheShower) {
    RainCloud& cloud = Cloud(5);
    cloud.StartRain();
    // Halfway through the fade the alpha should be near 0.5; the wide bounds leave room for the
    // length of a frame.
    RunSeconds(picture.fadeSeconds / 2);
    EXPECT_GT(picture.rain->alpha, 0.2f);
    EXPECT_LT(picture.rain->alpha, 0.8f);
    RunSeconds(picture.fadeSeconds);
    EXPECT_EQ(picture.rain->alpha, 1);
    EXPECT_EQ(picture.snow->alpha, 0);
    cloud.Stop();
    // The extra tenth lets the last frame of the fade pass, since the alpha is compared with
    // exactly 0.
    RunSeconds(picture.fadeSeconds * 1.1f);
    EXPECT_EQ(picture.rain->alpha, 0);
}

}  // namespace
}  // namespace mirelo
