#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/player/camera/view_angles.h"

namespace mirelo {

class char_controller;
class Material;
class Renderer;

/// Shrinks the player for cooking and grows it back, with everything that depends on its size.
class TinyPlayer : public Component {
public:
    struct Size;

    /// Downwards, in metres per second squared, at each size.
    static constexpr float kTinyGravity = -1;
    static constexpr float kNormalGravity = -9.81f;

    void Smol();
    /// Also gives back the view she had before shrinking, so that the café is seen from the side it was.
    void Big();
    void ResetOutline();

    void OnCreate() override;
    void OnDestroy() override;

    Ref<SceneObject> SmolSpawn;
    Ref<SceneObject> BigSpawn;
    float scale = 0.1f;
    float speedMultiplier = 1;
    float animationSpeed = 1;
    /// Seconds over which her steps build up to full speed while tiny, so that a short press is a short step at her
    /// size; none builds them up at once.
    float rampSeconds = 0;
    Ref<Renderer> playerSkin;
    Ref<Renderer> undies;
    std::vector<std::shared_ptr<Material>> materials;  ///< gathered when shrinking

    /// Raised at the end of `Smol` with true, and of `Big` with false.
    Event<bool> OnResized;

private:
    void Resize(const Size& size, const SceneObject* spawn);
    void ResizeCameras(const Size& size);
    void ResizeLook(const Size& size);

    Ref<char_controller> player;
    ViewAngles fullSizeView;
};

}  // namespace mirelo
