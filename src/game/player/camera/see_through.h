#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class MeshRenderer;

/// Fades scenery that the camera passes through, such as banners and treetops, while it hides the player.
class SeeThrough : public Component {
public:
    /// After the cameras.
    static constexpr int kPriority = 60;

    void OnLateFrame() override;

    /// They must stand still and cast shadows.
    std::vector<Ref<MeshRenderer>> scenery;
    Ref<SceneObject> player;
    float leastOpacity = 0.2f;
    float fadeSeconds = 0.2f;

private:
    /// Drawn in place of a piece of scenery, which goes on casting its shadow.
    struct Veil {
        Ref<MeshRenderer> solid, faded;
        float opacity = 1;
        bool inTheWay = true;
    };

    void FindWhatIsInTheWay(Vec3 eye);
    Veil& VeilOf(MeshRenderer& solid);
    void Fade(Veil& veil) const;

    std::vector<Veil> veils;
};

}  // namespace mirelo
