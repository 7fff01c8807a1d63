#pragma once

#include <span>
#include <vector>

#include "engine/render/properties.h"

namespace mirelo {

class Camera;
class PointLight;
class SunLight;

/// Where a lamp that is drawn gives any light.
struct LampReach {
    Vec3 place;
    float range;  // metres
};

/// The light of one picture, worked out from the sun's height.
struct Daylight {
    /// With no sun, plain day from over the camera's left shoulder.
    Daylight(const SunLight* sun, const Camera& camera);

    /// Sets the values that include/common.glsl and the sky declare.
    void Publish(Properties& values) const;
    /// Gives where the lamps that it publishes reach.
    std::vector<LampReach> PublishLamps(Properties& values, std::span<const PointLight* const> lamps,
                                        const Camera& camera) const;

    const SunLight* sun;
    Vec3 toSun;
    Vec3 toLight;
    float night = 0;
};

/// Four smooth noises that tile, each finer than the last.
TexturePtr MakeNoiseTexture();

}  // namespace mirelo
