#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace mirelo {

class FoodQTE;
class IngredientObject;
class ReactiveAudio;
class UseObject;

/// A stamp on a spring, which the player rides from piece to piece in the rhythm of a quick-time event.
class FoodPogo : public Component {
public:
    void StartPogo();
    void StartJumping();
    /// Stamps the present target and hops on.
    void Continue();
    /// Appends the pieces below `parent`.
    void SetTargets(SceneObject& parent);
    void SetPogoStage(int newStage) { setStage = newStage; }

    void OnFrame() override;

    bool waitForContinue = false;  ///< rests at each landing instead of stamping by itself
    Ref<SceneObject> pogo;
    Ref<SceneObject> pogoSpring;
    float springAmount = 0.06f;
    int setStage = 0;  ///< what a stamped piece changes to
    std::vector<Ref<IngredientObject>> targets;
    Curve yCurve, xzCurve;  ///< over one hop
    float secondsPerJump = 2;
    float jumpHeight = 1;
    float heightOffset = 0.1f;
    float rocketSpeed = 1;
    Ref<ReactiveAudio> sound;
    Ref<UseObject> use;
    Ref<FoodQTE> qte;

    bool playing = false;
    float jumpProgress = 0;  ///< 0 at a landing, 1 at the top of a hop

private:
    void Hop();
    void Stamp();
    void Leave();

    Vec3 startPos, springPos;
    float playback = 0;
    std::size_t current = 0;
    bool rocketAway = false;
};

}  // namespace mirelo
