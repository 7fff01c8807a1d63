#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class BakeDisplay;
class FoodHint;
class FoodStep;
class HingeJoint;
class LiquidContainer;
class LockToBox;
class PickupObject;
class ReactiveAudio;
class UiRect;

/// An oven whose conveyor the player drives from a hamster wheel. Each slice of the pan bakes, then burns, while it is
/// under the heater. Places on the conveyor run from 0 to 1, with the heater at 0.5.
class FoodOven : public Component {
public:
    void SetSubstep(FoodHint& newsubstep);
    void SetBakeTarget(SceneObject& newtarget);
    void SetEndTarget(SceneObject& newTarget) { tempEnd = newTarget; }
    /// Takes the pan in, if `target` is the pan or a part of it.
    void StartBaking(SceneObject& target);
    /// In degrees a second of the wheel; the sign is the conveyor's direction.
    void Spin(float dir);
    void LockPlayerInWheel();
    void ResetProg();
    void ToggleMatChange(bool tog) { changeMat = tog; }
    bool Busy() const { return starting || baking || finishing; }

    void OnCreate() override;
    void OnFrame() override;

    Ref<SceneObject> conveyorStart;  ///< its parent carries the pan
    Ref<SceneObject> conveyorEnd;
    Ref<SceneObject> endPos;
    bool scaleObject = true;
    Vec3 bakingScale{1};
    float shrinkSpeed = 1;  ///< a second
    Ref<HingeJoint> hamsterWheel;
    float wheelMoveSpeed = 1;  ///< of the conveyor, a second
    float downForce = 100;
    Ref<LockToBox> lockbox;

    int coverageResolution = 128;
    float panWidth = 0.25f;
    float heatingDistance = 0.25f;
    float heatingSpeed = 1;
    Vec2 heatFalloff;  ///< heat at the heater's edge, and what it tends to inside
    Vec2 panFalloff;   ///< heat at the pan's middle, and what it tends to at its ends
    float progressRequired = 0.95f;
    float burnLimit = 0.1f;  ///< the burnt share that makes one mishap

    Ref<SceneObject> canvas;
    Ref<UiRect> bakeUI;
    Ref<UiRect> rangeUI;
    float uiSize = 100;
    Ref<BakeDisplay> coverageMat;
    bool changeMat = true;
    MaterialPtr bakedMat;
    Ref<ReactiveAudio> audioOven;
    Ref<ReactiveAudio> audioConveyor;

    Ref<FoodHint> substep;
    Ref<FoodStep> step;
    Ref<SceneObject> bakeTarget;
    bool starting = false;
    bool baking = false;
    bool finishing = false;
    float conveyorProgress = 0;
    float progress = 0;  ///< the mean baked share
    float burnt = 0;     ///< the mean burnt share
    int burnCount = 0;
    int pointsScored = 0;

private:
    void Starting();
    void Baking();
    void Finishing();
    void SettlePan();
    void Convey(float direction);
    void GetCoverage();
    void HeatSlice(int index);
    void ReportBake();
    void TellBakedThrough();
    void StopBaking();
    void Finished();
    Quat BakingRotation() const;

    std::vector<float> coverageProgress;
    Vec3 defaultScale{1};
    float endProgress = 0;
    float slideSpeed = 0;  ///< metres a second, onto the belt's start
    Ref<SceneObject> tempEnd;
    Ref<LiquidContainer> liquid;
    Ref<PickupObject> pickup;
};

}  // namespace mirelo
