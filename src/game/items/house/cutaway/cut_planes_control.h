#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class Collider;

/// Moves the two level planes that cut the house open. Nothing above the top one is drawn; walls that stand before the
/// camera come down to the bottom one.
class CutPlanesControl : public Component {
public:
    /// Of the climb, below which `StairRound` keeps the planes low.
    static constexpr float kLeastRoundedShare = 0.65f;

    /// Slides the planes from their active place to their inactive one.
    void Enter();
    void Exit();
    bool Sliding() const { return transEnter || transExit; }
    /// Raises the planes as far as the player has climbed the stairs.
    void InitiateStairs(const SceneObject& player) { SetHeight(Climbed(player)); }
    void StairLerp(const Collider& player);
    /// The same, but they stay low until most of the way is climbed.
    void StairRound(const Collider& player);

    void OnCreate() override;
    void OnFrame() override;

    float ActiveTransition = 0;  ///< 0 at the inactive place, 1 at the active one
    float HeightTransition = 0;
    float transitionTime = 1;  ///< seconds
    float playerBottomY = 0;
    float playerTopY = 0;
    Ref<SceneObject> CutPlanes;
    Ref<SceneObject> TopPlane;
    Ref<SceneObject> BottomPlane;
    Vec3 PlanesInactivePos, PlanesActivePos;
    Vec3 BottomPosLow, BottomPosHigh;
    Vec3 TopPosLow, TopPosHigh;
    /// Follows the top plane.
    MaterialPtr cutawayMat;

private:
    float Climbed(const SceneObject& player) const;
    float SlideProgress() const;
    void SetHeight(float share);

    bool transEnter = false;
    bool transExit = false;
    float slideBegan = 0;
};

}  // namespace mirelo
