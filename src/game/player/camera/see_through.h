#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class MeshRenderer;
enum class ShadowCasting;

/// Fades scenery that hides the player, such as banners and treetops, and clears away a thing that the camera comes
/// up against without being stopped by it, such as a lamp or a pennant, rather than showing it cut open.
class SeeThrough : public Component {
public:
    /// After the cameras.
    static constexpr int kPriority = 60;

    void OnFirstFrame() override;
    void OnLateFrame() override;

    /// Things that stand in the village, each with the renderers and colliders below it. They must stand still.
    std::vector<Ref<SceneObject>> scenery;
    /// The layers that stop the camera. The camera rests against such a collider, so the thing need not clear away.
    LayerMask cameraStoppers = 0;
    Ref<SceneObject> player;
    float leastOpacity = 0.2f;
    float fadeSeconds = 0.2f;
    /// Quicker, so that a thing is gone before the camera meets it.
    float clearSeconds = 0.1f;
    /// Lower parts never hide enough of the player to fade.
    float leastHidingHeight = 2;  ///< metres
    /// A thing whose surface comes nearer the camera than this is cleared away.
    float lensClearance = 0.5f;  ///< metres

private:
    struct Standing {
        /// Whether the camera rests against the thing there, rather than passing into it.
        bool HoldsTheCamera(Vec3 point) const;

        std::vector<Ref<MeshRenderer>> parts;
        Bounds bounds;                 ///< around all its parts, in the world
        std::vector<Bounds> stoppers;  ///< around its colliders that stop the camera, in the world
        std::vector<Bounds> slim;      ///< around those that let it pass, such as posts
    };

    /// Drawn in place of a part of the scenery, which goes on casting its shadow.
    struct Veil {
        Ref<MeshRenderer> solid, faded;
        ShadowCasting castWas;
        float opacity = 1;
        bool hides = false;
        bool atLens = false;
    };

    void FindWhatHidesThePlayer(Vec3 eye);
    void FindWhatIsAtTheLens(Vec3 eye);
    bool AtLens(const Standing& thing, Vec3 eye) const;
    bool Underfoot(const MeshRenderer& part) const;
    Veil& VeilOf(MeshRenderer& solid);
    void Fade(Veil& veil) const;
    static void ShowSolid(Veil& veil, bool shown);

    std::vector<Standing> standing;
    std::vector<Veil> veils;
};

}  // namespace mirelo
