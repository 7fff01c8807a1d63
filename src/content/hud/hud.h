#pragma once

#include <span>

namespace mirelo {

class QuestTracker;
class Scene;
class SceneObject;
struct World;

/// The clock, the purse, the prompts of each control mode and the touch controls. It comes after the clock and the
/// player. Later steps may add prompts to the objects "Prompts" (keys and pads) and "Touch Buttons".
void AddHud(World& world);
/// Speech bubbles, the prompts over things and the bubbles pointing the way move aside for `part` while it shows.
void KeepMarkersClearOf(const Scene& scene, const SceneObject& part);
void KeepMarkersClearOf(const Scene& scene, std::span<const SceneObject* const> parts);
/// As KeepMarkersClearOf, but the bubbles pointing the way may cover `part`, which moves aside for them itself.
void KeepPromptsClearOf(const Scene& scene, const SceneObject& part);
void KeepPromptsClearOf(const Scene& scene, std::span<const SceneObject* const> parts);
/// The first moments' hints in the bottom left corner stand in a row along the bottom while the quest cards under the
/// clock reach down to where their column would be, and the cards keep above that row and the touch stick.
void KeepCardsClearOfControls(const Scene& scene, QuestTracker& cards);

}  // namespace mirelo
