#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "game/presentation/animation/scriptable_blend_shapes.h"

namespace mirelo {

/// Blends a face to the expression asked for, and blinks.
class BlendShapeAnimator : public Component {
public:
    int firstFaceShape = 0;
    /// Inclusive; 0 means up to the end.
    int lastFaceShape = 0;
    MeshBlendShapes current;
    std::shared_ptr<ScriptableBlendShapes> Profile;
    /// Seconds that a change of expression takes.
    float TransitionSpeed = 0.3f;
    int eyeLBlinkShape = 0;
    int eyeRBlinkShape = 3;
    /// Progress of the change towards preset `t_slot`.
    float t = 0;
    int t_slot = 0;
    /// Seconds between blinks, and to the next one.
    float blinkTimer = 4;
    float blinkTimerR = 0;
    /// True while a blink is closing, false while it is opening.
    bool eyeOpen = true;
    bool blinking = false;
    float bt = 0;
    float eyelidOpen = 0;
    /// While this says she is speaking, the mouth shape opens and closes over the expression.
    int talkShape = -1;
    std::function<bool()> speaking;

    /// A name without a preset changes nothing.
    void SetExpression(std::string_view expression);

    void OnEnable() override { t = 0; }
    void OnFrame() override;

private:
    int EndOfFace() const;
    void BlendExpression();
    bool ExpressionShutsEyes() const;
    void Blink();
    void MoveMouth();
};

}  // namespace mirelo
