#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace mirelo {

class ParticleSystem;
class PickupObject;

/// A loose thing, with its origin in its middle.
struct LooseThing {
    std::string_view model;
    Vec3 size;           ///< of its collider
    bool round = false;  ///< a ball, `size.x` across
    float mass = 1;      ///< kilograms
    float bounciness = 0.1f;
    const char* impactSound = "Impact Soft";  ///< of the bank "Objects"
    const char* name = "";                    ///< a text field, for its pick-up prompt
};

/// Makes `object` a small thing that is carried in the right hand, which holds it at `grip`.
PickupObject& AddHandheld(SceneObject& object, const LooseThing& thing, Vec3 grip = {});
/// Makes `object` a load, about 0.45 m across, that is lifted overhead and thrown.
PickupObject& AddThrowable(SceneObject& object, const LooseThing& thing);
/// Makes `object` a load that is lifted overhead and tipped forwards. Returns what streams from `spout` meanwhile,
/// for the caller to give a look.
ParticleSystem& AddPourable(SceneObject& object, const LooseThing& thing, Vec3 spout, const char* pourSound = "Pour");

}  // namespace mirelo
