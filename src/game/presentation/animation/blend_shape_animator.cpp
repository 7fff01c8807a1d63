/*
 * Lays three layers of weights on a face mesh every frame: the expression, then the blink, then
 * the talking mouth. Only the expression is recorded in `current.blendShapes`; the other two write
 * to the mesh alone, so the recorded weights remain the face to return to. The order in OnFrame
 * matters, because the later layers overwrite shapes that the expression has just set.
 */
#include "game/presentation/animation/blend_shape_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/render/meshes/mesh_renderer.h"

namespace mirelo {
namespace {

constexpr float kCloseSeconds = 0.1f;
/// Opening takes this many times as long.
constexpr float kOpenPhases = 2;
constexpr float kShut = SkinnedMeshRenderer::kFullWeight;
/// Lids that are this nearly open count as open.
constexpr float kOpenEnough = 1e-3f;
/// Syllables a second, about as fast as the talk box types.
constexpr float kSyllablesPerSecond = 5;
/// A chatty mouth opens most of the way; wide open reads as shouting.
constexpr float kTalkOpen = 0.8f * SkinnedMeshRenderer::kFullWeight;

}  // namespace

void BlendShapeAnimator::SetExpression(std::string_view expression) {
    // The search runs to the end of the list, so among presets of the same name the last one wins.
    for (int i = 0; Profile && i < std::ssize(Profile->Shapes); ++i) {
        if (Profile->Shapes[i].NameID != expression) continue;
        t = 0;
        t_slot = i;
    }
}

void BlendShapeAnimator::OnFrame() {
    if (t <= 1) BlendExpression();
    current.UpdateBlendShapes(current.mesh, firstFaceShape, EndOfFace());
    Blink();
    MoveMouth();
}

int BlendShapeAnimator::EndOfFace() const {
    const int count = static_cast<int>(current.blendShapes.size());
    return lastFaceShape == 0 ? count : std::min(lastFaceShape + 1, count);
}

void BlendShapeAnimator::BlendExpression() {
    // The lower limit of one frame keeps a TransitionSpeed of 0 from dividing by zero.
    t += Time::Delta() / std::max(TransitionSpeed, Time::kFrameSeconds);
    if (!Profile || t_slot >= std::ssize(Profile->Shapes)) return;
    const std::vector<float>& target = Profile->Shapes[t_slot].blendShapes;
    // A preset with fewer weights than the face is skipped, as the loop would read past its end.
    if (target.size() < current.blendShapes.size()) return;
    for (int k = firstFaceShape; k < EndOfFace(); ++k) {
        // Each step starts from the weight reached so far, so a change can begin in the middle of
        // another. From 0 to 100 with t at 0.25, 0.5, 0.75 and 1, the weight goes 25, 62.5, 90.6,
        // 100.
        current.blendShapes[k] = t >= 1 ? target[k] : Lerp(current.blendShapes[k], target[k], t);
    }
}

bool BlendShapeAnimator::ExpressionShutsEyes() const {
    const auto shut = [this](int lid) {
        return lid < std::ssize(current.blendShapes) && current.blendShapes[lid] > kOpenEnough;
    };
    return shut(eyeLBlinkShape) || shut(eyeRBlinkShape);
}

void BlendShapeAnimator::Blink() {
    if (!blinking) {
        blinkTimerR -= Time::Delta();
        // The timer keeps running below zero while the expression shuts the eyes, so the delayed
        // blink starts as soon as they open.
        if (blinkTimerR > 0 || ExpressionShutsEyes()) return;
        blinking = true;
        bt = 0;
    }
    // `bt` counts in closing times: it runs to 1 while closing (0.1 s) and then from 0 to 2 while
    // opening (0.2 s).
    bt += Time::Delta() / kCloseSeconds;
    const float lids = eyeOpen ? Lerp(eyelidOpen, kShut, bt) : Lerp(kShut, eyelidOpen, bt / kOpenPhases);
    current.SetBlendShape(eyeLBlinkShape, lids);
    current.SetBlendShape(eyeRBlinkShape, lids);
    if (eyeOpen && bt >= 1) {
        eyeOpen = false;
        bt = 0;
    } else if (!eyeOpen && bt >= kOpenPhases) {
        blinking = false;
        eyeOpen = true;
        blinkTimerR = blinkTimer + static_cast<float>(Rng().Range(-1, 1));
    }
}

void BlendShapeAnimator::MoveMouth() {
    if (talkShape < 0 || talkShape >= std::ssize(current.blendShapes)) return;
    const float rest = current.blendShapes[talkShape];
    if (!speaking || !speaking()) return current.SetBlendShape(talkShape, rest);
    // The absolute sine peaks once every 0.2 s, which gives five openings a second, each up to a
    // weight of 80 out of 100.
    const float flap = kTalkOpen * std::abs(std::sin(kPi * kSyllablesPerSecond * Time::Now()));
    current.SetBlendShape(talkShape, std::max(rest, flap));
}

}  // namespace mirelo
