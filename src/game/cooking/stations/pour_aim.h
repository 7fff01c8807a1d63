#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace mirelo {

class LiquidContainer;
class MThirdPersonCharacter;
class SplitController;

/// Turns the player who pours from its container to face the vessel in reach, as the stream falls where the player
/// faces: a player who stands at a bowl and tips a jar means to pour into it, at whatever angle they walked up. A
/// player who steers keeps the way they steer.
class PourAim : public Component {
public:
    void StartAiming() { aiming = true; }
    void StopAiming();
    /// Whether a vessel that wants the stream is in reach, so that a pour begun now lands in it.
    bool HasTarget() const { return Target() != nullptr; }
    /// The nearest vessel that wants the stream, in reach or not, such as the bowl to stand at: null if none does.
    const SceneObject* Wanting() const;

    void OnPhysicsStep() override;
    void OnDisable() override { StopAiming(); }

    Ref<SplitController> spout;
    /// The vessels in it are the ones poured into.
    Ref<SceneObject> surroundings;
    float reach = 1.5f;      ///< metres in the player's own size, from the player to a vessel's near edge
    float widestTurn = 120;  ///< degrees either way from where the player faces

private:
    /// The vessel to turn to now, or null.
    LiquidContainer* Target() const;
    bool Catches(const LiquidContainer& vessel) const;
    /// Degrees from where the player faces to the vessel, when it is in reach.
    std::optional<float> TurnTo(const LiquidContainer& vessel) const;
    void Turn(float radians);

    bool aiming = false;
    Ref<MThirdPersonCharacter> turned;
};

}  // namespace mirelo
