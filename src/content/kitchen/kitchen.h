#pragma once

#include "engine/scene/scene.h"

namespace mirelo {

struct World;

/// How big the shrunken player is, and all that is measured like them.
inline constexpr float kKitchenScale = 0.1f;

/// Where the bowl or pan stands on the pink cloth, in practice as in a recipe, in the counter's measure below.
inline const Vec3 kClothPlace{-3.5f, 0, -1};

/// Puts the object in the middle of the counter's top, in the shrunken player's measure: x runs from -16 to 16 along
/// the counter, and z from -6.5 at its front edge to 4.5 at the jars.
SceneObject& PlaceOnCounter(SceneObject& object);
/// Unseen walls and a ceiling, which keep the shrunken player and all that is thrown on the counter.
SceneObject& AddRailings(SceneObject& parent);

/// The counter, "Cookbook", "Display Case" and "Sales Counter", the garden's plants, and the hub's food manager with
/// all that cooking needs. It comes after the HUD and the pause menu.
void AddKitchen(World& world);

}  // namespace mirelo
