#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class ThrowArc;

/// Aims the throw shown by its arc at the catch box that the player faces, within an arc either way: the throw's length
/// follows the distance to it, and standing still she turns to it. So a throw at a bowl from close by lands in it,
/// though keys turn her only in eighths. Elsewhere the throw keeps its plain length.
class ThrowAim : public Component {
public:
    void OnCreate() override;
    void OnDisable() override;
    void OnPhysicsStep() override;

    float widestTurn = 35;        ///< degrees either way from where she faces
    float farthestShare = 1.25f;  ///< of the plain throw's speed, for a box further than it reaches
    float reach = 8;              ///< metres in her own size, round her, in which boxes are looked for

private:
    struct Aim {
        Vec3 launch;  ///< metres a second, in the arc's own space
        float turn;   ///< degrees from where she faces
    };
    /// The aim at the box she faces that takes the load, or none.
    std::optional<Aim> Choose(const SceneObject& load) const;
    std::optional<Aim> AimAt(Vec3 target) const;
    /// Metres a second, in the arc's own space, that a whole share of the throw's push gives each way.
    float PushSpeed() const;
    void Turn(float degrees);

    Ref<char_controller> player;
    Ref<ThrowArc> arc;
    bool turning = false;
};

}  // namespace mirelo
