#include "game/presentation/ui/small_widgets.h"

#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "game/input_action.h"

namespace mirelo {

void AnimateUI::OnFrame() {
    rawImage->uvRect.min += scrolling * Time::Delta();
}

void AnySelect::OnFrame() {
    const Input& input = Use<Input>();
    if (input.Axis(InputAction::MoveHorizontal) == 0 && input.Axis(InputAction::MoveVertical) == 0) return;
    SceneObject* selection = Use<UiSystem>().SelectedObject();
    if (!current) current = selection;
    if (!selection || !selection->ActiveInHierarchy() || selection == current) return;
    current = selection;
    OnSelectAny.Raise();
}

}  // namespace mirelo
