/*
 * Runs the body panel: builds a slider row for each body shape, bounds the style sliders by the
 * hub's lists, and hands the input to the palette while that is open. The flag colorPickerOpen
 * decides who reads a frame's input. When it is set, OnFrame only waits for a press that closes
 * the palette; otherwise ReadActions keeps the focus, shows the run and watches for Pause. A moved
 * shape slider ends in the base's SliderChange, which sends all of them.
 */
#include "game/creator/panels/char_creator_body.h"

#include "engine/input/input.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/slider.h"
#include "game/creator/blend_shape_sync.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/color_picker_ui.h"
#include "game/creator/face/texture_combine.h"
#include "game/input_action.h"

namespace mirelo {

void CharCreatorBody::OnCreate() {
    // The sliders' values are places in the lists, so the last place is the limit: 5 idles give 0
    // to 4.
    idleSlider->maxValue = static_cast<float>(std::ssize(ccMain->idles) - 1);
    runSlider->maxValue = static_cast<float>(std::ssize(ccMain->runs) - 1);
    idleSlider->SetValueSilently(static_cast<float>(playerAnim->playerIdle));
    runSlider->SetValueSilently(static_cast<float>(playerAnim->playerRun));
}

void CharCreatorBody::Initiate() {
    sliders.clear();
    const SkinnedMeshRenderer& body = *previewBlendShapeSync->current.mesh;
    for (int index = 0; index < lastBodyShape; ++index) {
        SceneObject& row = SliderTemplate.Instantiate(BodyContainer);
        row.name = body.mesh->blendShapes.at(index).name;
        row.GetInChildren<LocalizedText>(Inactive::Include)->SetField(row.name);
        UiSlider& slider = *row.GetInChildren<UiSlider>(Inactive::Include);
        slider.SetValueSilently(body.BlendShapeWeight(index) / SkinnedMeshRenderer::kFullWeight);
        slider.OnChange.Listen(*this, &CharCreatorBody::SliderChange);
        sliders.push_back({row.name, index, slider});
    }
}

void CharCreatorBody::OpenBody() {
    Owner().SetActive(true);
    UpdateSliders();
    Use<UiSystem>().SelectObject(skinColor);
    skinColorSquare->color = baker->skinColor;
}

void CharCreatorBody::CloseBody() {
    if (colorPickerOpen) CloseColorPicker();
    ShowRun(false);
    Owner().SetActive(false);
}

void CharCreatorBody::OpenColorPicker() {
    colorPickerOpen = true;
    // The press that opened it must not close it.
    Use<Input>().Consume(InputAction::UISubmit);
    colorPicker->OpenPicker();
    colorPicker->OnColorChange.Listen(*this, &CharCreatorBody::SkinColor);
}

void CharCreatorBody::CloseColorPicker() {
    colorPickerOpen = false;
    colorPicker->ClosePicker();
}

void CharCreatorBody::OnFrame() {
    if (ccMain->freezeControls) return;
    if (!colorPickerOpen) return ReadActions();
    const Input& input = Use<Input>();
    // Either press keeps the colour, since SkinColor has applied each change as it came.
    if (!input.Pressed(InputAction::UISubmit) && !input.Pressed(InputAction::UICancel)) return;
    CloseColorPicker();
    Use<UiSystem>().SelectObject(skinColor);
}

void CharCreatorBody::ReadActions() {
    UiSystem& ui = Use<UiSystem>();
    if (!ui.SelectedObject() || !ui.SelectedObject()->ActiveInHierarchy()) ui.SelectObject(skinColor);
    // The preview runs just while the run slider has the focus, so that the style being chosen can
    // be seen.
    ShowRun(runSlider->IsSelected());
    if (Use<Input>().Pressed(InputAction::Pause)) ccMain->CloseCreator();
    // Catches a palette that was shown without OpenColorPicker, so that the next frame reads the
    // presses that close it.
    if (colorPicker->Shown()) colorPickerOpen = true;
}

}  // namespace mirelo
