#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace mirelo {

class LiquidContainer;
class MThirdPersonCharacter;
class SplitController;

/// Turns the player who pours from its container to face the vessel in reach, as the stream falls where the player
/// faces: a player who stands at a bowl and tips a jar means to pour into it, at whatever angle they walked up. A
/// player who steers keeps the way they steer. A vessel counts as in reach only where the stream, once she faces it
/// and the jar is tipped, falls into it.
class PourAim : public Component {
public:
    void StartAiming() { aiming = true; }
    void StopAiming();
    /// Whether a pour begun now lands in a vessel that wants the stream.
    bool HasTarget() const { return landing != nullptr; }
    /// That vessel, or null.
    const SceneObject* Target() const;
    /// The vessel that wants the stream a step short of her, before her or where the pour would turn her, while a
    /// pour begun now would miss it: the one to step up to. Null when the pour lands, or none is so near.
    const SceneObject* Missed() const;
    /// A vessel's name as the player reads it, translated; empty for one with none.
    static std::string NameOf(const SceneObject& vessel);

    void OnPhysicsStep() override;
    void OnDisable() override;

    Ref<SplitController> spout;
    /// The vessels in it are the ones poured into.
    Ref<SceneObject> surroundings;
    float reach = 1.5f;  ///< metres in the player's own size, from the player to a vessel's near edge

private:
    /// The vessel that a pour begun now lands in, once she has turned to it; null if none.
    LiquidContainer* FindLanding();
    LiquidContainer* NearestWanting() const;
    bool Catches(const LiquidContainer& vessel) const;
    /// Degrees from where the player faces to the vessel, when its near edge is within that many metres of her size:
    /// at her back too, as she turns round to it.
    std::optional<float> TurnTo(const LiquidContainer& vessel, float withinMetres) const;
    /// Whether the stream falls into the vessel with the player turned by that much and the jar tipped all the way.
    bool LandsIn(const LiquidContainer& vessel, float degrees);
    bool HeldOverhead() const;
    void Turn(float radians);

    bool aiming = false;
    Ref<LiquidContainer> landing;
    Ref<LiquidContainer> missed;
    Ref<MThirdPersonCharacter> turned;
};

}  // namespace mirelo
