#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace mirelo {

class Renderer;

/// Slides values of a material between two ends.
class AnimateMaterial : public Component {
public:
    /// With both flags set it is a float.
    struct ShaderParam {
        std::string name;
        PropertyId id;
        bool useFloat = false;
        float startValue = 0;
        float endValue = 1;
        bool useColor = false;
        Color startColor;
        Color endColor;
    };

    /// Animates the renderer's own copy of its material, and not `mat`.
    bool instance = true;
    Ref<Renderer> renderer;
    MaterialPtr mat;
    bool active = false;
    bool transitionIn = true;
    float speed = 1;  ///< of `t`, a second
    float t = 0;
    std::vector<ShaderParam> shaderParams;
    Event<> OnFinishIn;
    Event<> OnFinishOut;

    void TransitionIn() { active = transitionIn = true; }
    void TransitionOut();
    /// Shows that progress without changing `t`.
    void ManualUpdate(float progress);

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace mirelo
