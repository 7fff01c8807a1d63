#pragma once

#include "engine/render/light.h"

namespace mirelo {

class BloomEffect;
class LocalWeather;

/// Sets the sun's strength, the ambient light and the bloom by how high the sun beside it stands, and dims the sun and
/// softens its shadows while rain or snow falls round the player.
class AutoIntensity : public Component {
public:
    /// The angle brought into 0..360, the top left out.
    static float Clamp0360(float angle);

    /// Fixed settings; the first two also turn the sun.
    void Day();
    void Night();
    void Sunny();
    void Rain();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    float shadowStrength = 0.9f;
    /// 0 at noon, 1 once it is night, and more as the night deepens.
    float Rotation = 0;
    Ref<BloomEffect> Bloom;
    /// Position 1 is day, 0 is night.
    Gradient nightDayColor;
    Color DayAmbient = kDayShade, NightAmbient = kDayShade;
    float maxIntensity = 3;
    float minIntensity = 0;
    MaterialPtr dayMat, nightMat;
    /// Optional; without it the sky is always clear.
    Ref<LocalWeather> weather;
    /// Of the sun's strength and of its shadows' depth, what is left under a full shower.
    float overcastIntensity = 0.5f;
    float overcastShadows = 0.2f;

private:
    void SetWeather(float intensity, float scatter, float noiseFrequency, float exposure, float noiseAmplitude);

    float tempRot = -1;  // no height of the sun gives this, so the first frame always sets the light
    float tempOvercast = 0;
    Ref<SunLight> mainLight;
    MaterialPtr skyMat;
};

}  // namespace mirelo
