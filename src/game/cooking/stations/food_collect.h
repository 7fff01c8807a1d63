#pragma once

#include <string>
#include <vector>

#include "engine/math/curve.h"
#include "engine/physics/physics_listener.h"
#include "engine/scene/component.h"
#include "game/player/carry/throw_arc.h"

namespace mirelo {

class FoodHint;
class FoodStep;
class IngredientObject;
class LiquidContainer;

/// One body on its way to its spot.
struct MoveObject {
    /// Along an arc of that height; straight for 0.
    void Move(float speed, float height = 0);
    /// Where it is at `share` of the way, 0..1, on an arc of that height.
    Vec3 At(float share, float height) const;

    Ref<SceneObject> transform;
    Vec3 startPos, endPos;
    bool rotate = false;
    Quat startRot, endRot;
    Curve curve;
    float progress = 0;
    bool finishedMove = false;
};

/// The trigger of a bowl or pan: counts the pieces that its step wants and bounces the others out. With a
/// `targetObject` it takes that one thing instead, such as a bowl under a mixer.
class FoodCollect : public Component, public PhysicsListener, public ThrowCatcher {
public:
    /// Whether it would deal with the load flying in: take it, or bounce it out.
    bool Catches(const SceneObject& load) const override;
    /// To the spot that the next piece moves to, when it moves pieces into place.
    std::vector<Vec3> OnwardWay(Vec3 caught) const override;
    std::string_view PlaceLabel() const override { return targetObject ? std::string_view(placeLabel) : ""; }
    void SetStep(FoodStep& newStep);
    void SetTarget(SceneObject& target) { targetObject = target; }
    /// Lets the player take the target again.
    void ReleaseObject();
    void ClearMoveObjects() { moveObjects.clear(); }
    void AddMoveObject(SceneObject& body);
    void Launch(Collider& body);
    /// For `OnReject`: lobs the body sideways, so that it does not come straight down into the volume again.
    void TossClear(float speed, SceneObject& body) const;
    void CauldronCollect(IngredientObject& piece);
    void IgnoreCollisions(Collider& body, bool ignore);

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<FoodStep> step;
    Ref<FoodHint> substep;  ///< filled when there is no step
    Ref<LiquidContainer> liquid;
    Ref<SceneObject> targetObject;
    std::string placeLabel;      ///< with a `targetObject`: how the put-down prompt offers to set it here
    bool collectNoStep = false;  ///< with neither step nor hint, take every piece

    // What happens to a piece that it takes
    bool disableOnCollect = false;
    bool impossibleOnCollect = false;  ///< it floats, and shows only inside a cauldron
    bool ignoreCollisions = true;
    bool ignoreAllColliders = false;
    int setStage = -1;
    bool scorePoints = false;
    int points = -1;  ///< a basket's tier; -1 for an ordinary piece

    // And to the others
    bool disableBounce = false;
    bool bounceAll = false;  ///< also what is no ingredient

    // Moving to the spots, which the step waits for
    bool moveToPlace = false;
    bool rotateToPlace = false;
    bool kinematic = false;
    bool disablePickup = false;
    bool changeParent = false;
    std::vector<Ref<SceneObject>> moveSpots;
    float moveSpeed = 1;  ///< of the way, a second
    float curveHeight = 0.1f;
    Curve curve;

    Event<SceneObject&> OnCollect;
    Event<SceneObject&> OnFinishMove;
    Event<SceneObject&> OnReject;

private:
    void CaptureTarget();
    void OfferToStep(IngredientObject& piece, Collider& body);
    void OfferToHint(IngredientObject& piece, Collider& body);
    void TakeAny(IngredientObject& piece, Collider& body);
    void Reward(IngredientObject& piece, const FoodStep& scorer);
    void Settle(IngredientObject& piece, Collider& body);
    void Reject(IngredientObject& piece, Collider& body, FoodStep& from);

    std::vector<MoveObject> moveObjects;
};

}  // namespace mirelo
