/*
 * While active, moves `t` toward 1 or 0 by `speed` a second and writes each parameter's blend at
 * `t` into the material.
 */
#include "game/presentation/world/animate_material.h"

#include "engine/render/renderer.h"

namespace mirelo {

void AnimateMaterial::TransitionOut() {
    active = true;
    transitionIn = false;
}

void AnimateMaterial::ManualUpdate(float progress) {
    if (!mat) return;
    for (const ShaderParam& param : shaderParams) {
        if (param.useFloat) {
            mat->SetFloat(param.id, Lerp(param.startValue, param.endValue, progress));
        } else if (param.useColor) {
            mat->SetColor(param.id, Lerp(param.startColor, param.endColor, progress));
        }
    }
}

void AnimateMaterial::OnCreate() {
    if (instance) {
        renderer->OwnMaterial();
        mat = renderer->material;
    }
    // `ManualUpdate` writes by these ids, so a name changed later has no effect.
    for (ShaderParam& param : shaderParams) param.id = param.name;
}

void AnimateMaterial::OnFrame() {
    if (!active) return;
    const float end = transitionIn ? 1 : 0;
    t = MoveTowards(t, end, Time::Delta() * speed);
    if (t == end) {
        // Cleared before the event, so a listener that starts the opposite transition from it
        // leaves the component active.
        active = false;
        (transitionIn ? OnFinishIn : OnFinishOut).Raise();
    }
    ManualUpdate(t);
}

}  // namespace mirelo
