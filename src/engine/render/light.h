#pragma once

#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class CommandList;

inline constexpr Color kDayShade{0.80f, 0.76f, 0.92f};

/// Colours by the height of the sun, from -1 (midnight) through 0 (on the horizon) to 1 (noon).
struct SkyPalette {
    Gradient zenith, horizon, haze, cloud;
    Gradient light;  // of the sun, or of the moon that stands opposite it
    Gradient shade;  // multiplies the ambient light
};

/// The sun, shining along its object's forward axis, with the sky and air that go with it. The one enabled last counts;
/// without any there is plain daylight.
class SunLight : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Color color = kWhite;
    /// How far lit faces go from the ambient colour to the light's; 1 and more is all the way.
    float intensity = 1;
    /// The colour of shade.
    Color ambient = kDayShade;
    bool castsShadows = true;
    /// Runs once the shadow map is drawn, with the map as the camera's target.
    std::shared_ptr<CommandList> afterShadowMap;
    MaterialPtr sky;
    SkyPalette palette;
    float hazeStart = 25;   // metres
    float hazeDepth = 260;  // metres further on at which things are about half lost
    /// Set for a sun that nothing moves, whose day never ends: what it lights is readied for the day alone.
    bool staysUp = false;
};

/// A pool of light without shadows. The few that matter most to the camera are drawn.
class PointLight : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Color color = Color::Hex(0xffcf87);
    float intensity = 1;
    float range = 6;  // metres
    /// Fades in at dusk and out at dawn.
    bool onlyAtNight = false;
};

}  // namespace mirelo
