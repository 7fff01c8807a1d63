/*
 * Turns the object's direction into a night value each frame, and blends sun, ambient light and
 * bloom by it. The light and its sky are fetched on the first frame, so the fixed settings must
 * not be called before that. The frame update writes the light again only when the night value or
 * the overcast changes, so a fixed setting holds until then.
 */
#include "game/presentation/rendering/auto_intensity.h"

#include <cmath>

#include "engine/render/bloom_effect.h"
#include "engine/render/graphics.h"
#include "game/shell/local_weather.h"

namespace mirelo {
namespace {

constexpr float kFullDayPitch = 0.8f;  // how steeply the sun points down, as -forward.y
constexpr float kDeepNightThreshold = 0.25f;

}  // namespace

float AutoIntensity::Clamp0360(float angle) {
    // 370 becomes 370 - 720 = -350 and then 10; 360 becomes 0.
    const float wrapped = angle - std::ceil(angle / 360) * 360;
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

void AutoIntensity::OnFirstFrame() {
    mainLight = Owner().Require<SunLight>();
    skyMat = mainLight->sky;
}

void AutoIntensity::OnFrame() {
    const float overcast = weather ? weather->Overcast() : 0;
    // Set ahead of the early return, so a changed shadowStrength takes effect even while the sun
    // stands still. With the defaults a full shower gives 0.9 * 0.2 = 0.18.
    Use<Graphics>().globals.SetFloat("_MireloShadowStrength", shadowStrength * Lerp(1, overcastShadows, overcast));
    // A forward y of -0.8 gives 0, a level sun gives 0.8 cubed, about 0.51, and y = 0.2 gives 1,
    // above which the bloom comes on.
    Rotation = std::pow(Clamp(Owner().Forward().y + kFullDayPitch, 0, 2), 3.0f);
    const bool unchanged = Rotation == tempRot && overcast == tempOvercast;
    tempRot = Rotation;
    tempOvercast = overcast;
    if (unchanged) return;

    mainLight->intensity = Lerp(maxIntensity, minIntensity, Rotation) * Lerp(1, overcastIntensity, overcast);
    mainLight->ambient = Lerp(DayAmbient, NightAmbient, Rotation);
    if (!Bloom) return;
    Bloom->SetEnabled(Rotation > 1);
    // At 1.5 the threshold is 0.625, halfway from 1 to 0.25.
    if (Rotation > 1) Bloom->threshold = Lerp(1, kDeepNightThreshold, Rotation - 1);
}

void AutoIntensity::OnDestroy() {
    // The light is still null if the object goes before its first frame.
    if (mainLight && Runtime::Current().QuitRequested()) Day();
}

void AutoIntensity::Day() {
    mainLight->intensity = maxIntensity;
    mainLight->color = nightDayColor.Evaluate(1);
    mainLight->ambient = DayAmbient;
    mainLight->sky = dayMat;
    Owner().SetLocalRotation(Euler(50, -30, 0));
}

void AutoIntensity::Night() {
    mainLight->intensity = minIntensity;
    mainLight->color = nightDayColor.Evaluate(0);
    mainLight->ambient = NightAmbient;
    mainLight->sky = nightMat;
    Owner().SetLocalRotation(Euler(90, 0, 0));
}

void AutoIntensity::Sunny() {
    SetWeather(0.4f, 0.09f, 1.34f, 3, -8.5f);
}

void AutoIntensity::Rain() {
    SetWeather(0.2f, 0.009f, 3, 0.5f, -8);
}

void AutoIntensity::SetWeather(float intensity, float scatter, float noiseFrequency, float exposure,
                               float noiseAmplitude) {
    mainLight->intensity = intensity;
    if (!skyMat) return;
    skyMat->SetFloat("_Scatter", scatter);
    skyMat->SetFloat("_NoiseFreq1", noiseFrequency);
    skyMat->SetFloat("_Exposure", exposure);
    skyMat->SetFloat("_NoiseAmp1", noiseAmplitude);
}

}  // namespace mirelo
