#pragma once

namespace mirelo {

class Scene;
class SceneObject;
struct World;

/// The clock, the purse, the prompts of each control mode and the touch controls. It comes after the clock and the
/// player. Later steps may add prompts to the objects "Prompts" (keys and pads) and "Touch Buttons".
void AddHud(World& world);
/// Speech bubbles, the prompts over things and the bubbles pointing the way move aside for `part` while it shows.
void KeepMarkersClearOf(const Scene& scene, const SceneObject& part);
/// As KeepMarkersClearOf, but the bubbles pointing the way may cover `part`, which moves aside for them itself.
void KeepPromptsClearOf(const Scene& scene, const SceneObject& part);
/// The first moments' hints in the bottom left corner stand in a row along the bottom while `part`, such as the quest
/// cards under the clock, reaches down to where their column would be.
void KeepHintsClearOf(const Scene& scene, const SceneObject& part);

}  // namespace mirelo
