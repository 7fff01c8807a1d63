/*
 * Edits one gradient record in place and keeps dials, swatches and material in step with it.
 * Setters write to the shared record, then run UpdateGradient, which shows the colours, writes the
 * record into the target's material and reports it. OpenGradient comes first, as it supplies both
 * the record and the material copy.
 */
#include "game/creator/colors/gradient_ui.h"

#include "engine/input/input.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/colors/dye.h"
#include "game/input_action.h"

namespace mirelo {

void GradientUI::OpenGradient(Renderer& newTarget, GradientPtr g, int clothingSlot) {
    Show(*color1Button);
    OnGradientChange.RemoveAllListeners();
    TakeTarget(newTarget, *gradientMaterial, clothingSlot);
    gradient = std::move(g);
    // Works on Record(), which is the new gradient only once the pointer above has been moved in.
    MakeOpaque();
    gradient->isDesign = false;
    gradient->IsGradient = true;
    scale.Show(gradient->scale);
    position.Show(gradient->position);
    direction.Show(static_cast<float>(gradient->direction));
    UpdateGradient();
}

void GradientUI::CloseGradient() {
    Hide();
}

void GradientUI::SetScale(float s) {
    scale.Show(gradient->scale = s);
    UpdateGradient();
}

void GradientUI::SetPos(float p) {
    position.Show(gradient->position = p);
    UpdateGradient();
}

void GradientUI::SetDir(float d) {
    // The cast cuts the fraction off, so 1.9 is stored and shown as 1.
    direction.Show(static_cast<float>(gradient->direction = static_cast<int>(d)));
    UpdateGradient();
}

void GradientUI::Swap() {
    std::swap(gradient->color1, gradient->color2);
    UpdateGradient();
}

void GradientUI::FastSlider(bool right) {
    if (UiSlider* slider = SelectedSlider()) Jump(*slider, right ? 0.25f : -0.25f);
}

void GradientUI::UpdateGradient() {
    ShowColors();
    if (currentMat) UpdateMat(*currentMat);
    OnGradientChange.Raise(gradient);
}

void GradientUI::UpdateMat(Material& mat, const MireloGradient& record) {
    WriteGradient(mat, record);
}

void GradientUI::ReadActions() {
    // FastSlider acts on whatever slider is selected, so the selection is first brought back
    // inside this editor.
    KeepSelectionIn(Owner(), *color1Button);
    const Input& input = Use<Input>();
    if (input.Pressed(InputAction::UIOption)) Swap();
    if (input.Pressed(InputAction::UITabRight)) FastSlider(true);
    if (input.Pressed(InputAction::UITabLeft)) FastSlider(false);
}

}  // namespace mirelo
