#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class char_controller;
class MeshRenderer;

/// Draws a load held overhead see-through while it hides the player from the camera, as a broad pizza or tray does
/// seen from above: she stays in sight under it.
class LoadVeil : public Component {
public:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

    float veiledOpacity = 0.35f;
    float fadeSeconds = 0.2f;

    /// 1 while the load is drawn solid.
    float Opacity() const { return opacity; }

private:
    struct Look {
        Ref<MeshRenderer> renderer;
        MaterialPtr solid;
        MaterialPtr veiled;
    };
    bool HidesHer(SceneObject& load) const;
    void Veil(SceneObject& load);
    void GiveBack();

    Ref<char_controller> player;
    Ref<SceneObject> veiling;
    std::vector<Look> looks;
    float opacity = 1;
};

}  // namespace mirelo
