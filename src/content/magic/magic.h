#pragma once

namespace mirelo {

class ParticleSystem;
class SceneObject;
struct World;
enum class ParticleSprite;

/// The region's clouds, under "Terrain", and "Pet Cloud", the player's own.
void AddWeather(World& world);
/// The bottles, and all that their potions show. It needs the weather, the broomstick and the player's face.
void AddPotions(World& world);
/// The gifts and repairs of every start, and the update notice.
void AddWorldStart(World& world);

/// Specks that swell and shrink away, and wait to be played.
ParticleSystem& AddSpecks(SceneObject& object, ParticleSprite sprite);

}  // namespace mirelo
