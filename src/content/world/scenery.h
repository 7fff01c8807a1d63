#pragma once

#include "engine/math/math.h"

namespace mirelo {

class Camera;
class Scene;
class SunLight;
struct World;

/// The "Main Camera", with outlines, anti-aliasing and bloom.
Camera& AddInkedCamera(Scene& scene);
/// The "Sun" and its sky, at nine in the morning. Turning it about its own x from -90 (midnight) passes the day.
SunLight& AddSun(Scene& scene);

/// The "Grass" tufts and the "Shell Grass" under them, on the scene's terrain.
void AddGrass(Scene& scene);
/// The green of the scene's grass, and that of its tips.
Color GrassGreen(const Scene& scene);
Color GrassTipColor(Color green);

// The same for the world, with the hub's outline effect and the "Grass". The terrain comes first.
void AddMainCamera(World& world);
void AddSunSkyAndGrass(World& world);

}  // namespace mirelo
