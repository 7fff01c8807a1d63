#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class Collider;
class ThrowArc;

/// Aims the throw shown by its arc at the catch box that the player faces, within an arc either way, wider close by:
/// the throw's length follows the distance to it, and standing still she turns to it. So a throw at a bowl from close
/// by lands in it, though keys turn her only in eighths. Elsewhere the throw keeps its plain length.
class ThrowAim : public Component {
public:
    void OnCreate() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    /// Looks round afresh, and aims again if that finds other boxes, so that a throw never leaves by a stale look.
    void AimNow();

    float widestTurn = 35;  ///< degrees either way from where she faces
    /// Degrees either way for a box within `closeBy` of her: standing at a bowl's side she means it, whichever eighth
    /// the keys left her facing.
    float closeTurn = 120;
    float closeBy = 2.5f;         ///< metres in her own size, to the box's nearest point
    float farthestShare = 1.25f;  ///< of the plain throw's speed, for a box further than it reaches
    float reach = 8;              ///< metres in her own size, round her, in which boxes are looked for
    /// Metres in her own size that she may go from where she last looked round before she looks again; the look
    /// reaches that much further, so that nothing in `reach` is missed meanwhile.
    float lookStep = 1;
    float lookSeconds = 0.5f;  ///< after which she looks again anyway, for boxes that come, go or move

private:
    struct Aim {
        Vec3 launch;  ///< metres a second, in the arc's own space
        float turn;   ///< degrees from where she faces
    };
    /// What she holds overhead, or null.
    const SceneObject* Load() const;
    void TakeAim(const SceneObject& load);
    bool LookIsStale(const SceneObject& load) const;
    /// Gathers the catch boxes round her that the load could fly into; true when they are not those of the last look.
    bool LookRound(const SceneObject& load);
    /// The aim at the box she faces that takes the load, or none.
    std::optional<Aim> Choose(const SceneObject& load) const;
    std::optional<Aim> AimAt(Vec3 target, float widest) const;
    /// Metres a second, in the arc's own space, that a whole share of the throw's push gives each way.
    float PushSpeed() const;
    void Turn(float degrees);

    Ref<char_controller> player;
    Ref<ThrowArc> arc;
    bool turning = false;
    std::vector<Ref<Collider>> boxes;  ///< found by the last look
    Ref<const SceneObject> lookedFor;  ///< the load
    int lookedLayer = 0;               ///< the load's, which says what its flight meets
    Vec3 lookedFrom;
    float sinceLook = 0;  // seconds
};

}  // namespace mirelo
