#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class Renderer;

/// Soft plants that have no collider, such as reeds and flowers, bend away from the player as she walks through them
/// and spring back once she has passed, swinging a little past upright. Each plant bends as one tuft, drawn so by a
/// shader that sways it in the wind.
class GiveWay : public Component {
public:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// Each stands where its stems grow from, and must stand still.
    std::vector<Ref<SceneObject>> plants;
    Ref<SceneObject> pusher;
    /// From a plant's foot to her feet, within which she bends it: about a tuft's breadth and hers.
    float reach = 0.85f;  ///< metres
    /// How far the top of a plant right by her tilts over.
    float deepestTilt = 35;  ///< degrees
    float springHertz = 1.6f;
    /// Of the damping that would bring it back without swinging past upright.
    float damping = 0.45f;

    /// The way the plant leans now, along the ground, as long as the radians that its top tilts over; none for a plant
    /// not here.
    Vec2 LeanOf(const SceneObject& plant) const;

private:
    struct Tuft {
        Ref<SceneObject> plant;
        std::vector<Ref<Renderer>> drawn;
        Vec2 foot;
        float height = 0;  ///< metres
        Vec2 lean, swing;  ///< the lean's speed, per second
    };
    Vec2 LeanWanted(const Tuft& tuft, Vec2 feet, Vec2 facing) const;
    void Spring(Tuft& tuft, Vec2 wanted, float seconds) const;
    static void Draw(const Tuft& tuft);

    std::vector<Tuft> tufts;
};

}  // namespace mirelo
