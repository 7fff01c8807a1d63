/*
 * Carries edits of shape, skin and movement style to the figures of the creator. Shapes go through
 * a BlendShapeSync and styles through a SimpleAnim, one each for the player and the preview, while
 * the skin colour goes to the baker. Sliders work from 0 to 1, so their values are scaled by
 * kFullWeight on the way to a mesh and divided by it on the way back.
 */
#include "game/creator/panels/body_editor.h"

#include "engine/animation/animator.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/widgets/slider.h"
#include "game/creator/blend_shape_sync.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/face/texture_combine.h"

namespace mirelo {
namespace {

constexpr float kFullWeight = SkinnedMeshRenderer::kFullWeight;
/// Any faster is the sprint, which has no styles.
constexpr float kRunPace = 1;

}  // namespace

void BodyEditor::SliderChange() {
    for (BlendShapeSync* body : {previewBlendShapeSync, playerBlendShapeSync}) {
        for (const ShapeSlider& slider : sliders) body->UpdateShape(slider.index, slider.slide->Value() * kFullWeight);
        body->UpdateAll();
    }
}

// The flag flips on the first call, so later calls return at once. The values are set silently
// because SliderChange sends the whole row, and would send sliders that are not filled in yet.
void BodyEditor::UpdateSliders() {
    if (std::exchange(slidersInitiated, true)) return;
    const SkinnedMeshRenderer& body = *previewBlendShapeSync->current.mesh;
    for (const ShapeSlider& slider : sliders)
        slider.slide->SetValueSilently(body.BlendShapeWeight(slider.index) / kFullWeight);
}

void BodyEditor::SkinColor(Color color) {
    ccMain->rebake = true;
    skinColorSquare->color = baker->skinColor = color;
    baker->UpdateFace();
}

void BodyEditor::ChooseIdle(int index) const {
    for (SimpleAnim* anim : {playerAnim, creatorAnim}) anim->SetIdle(ccMain->idles.at(index), index);
}

void BodyEditor::ChooseRun(int index) const {
    for (SimpleAnim* anim : {playerAnim, creatorAnim}) anim->SetRun(ccMain->runs.at(index), index);
}

void BodyEditor::ShowRun(bool running) const {
    if (creatorAnim && creatorAnim->m_Animator) creatorAnim->m_Animator->SetFloat("Vertical", running ? kRunPace : 0);
}

}  // namespace mirelo
