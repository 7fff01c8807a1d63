#include "game/presentation/ui/small_widgets.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_motion.h"
#include "engine/ui/ui_system.h"
#include "game/input_action.h"

namespace mirelo {

void AnimateUI::OnFrame() {
    rawImage->uvRect.min += scrolling * Time::Delta();
}

namespace {

bool Meet(const Rect& a, const Rect& b) {
    const Vec2 shared = Overlap(a, b).size;
    return shared.x > 0 && shared.y > 0;
}

/// The window's own rectangle, or the ears and tabs that stand out of it.
bool Covers(const UiRect& window, const Rect& part) {
    if (Meet(window.ScreenRect(), part)) return true;
    return std::ranges::any_of(window.Owner().Children(), [&part](const SceneObject* child) {
        const auto* rect = child->Get<UiRect>();
        return rect && rect->Shown() && Meet(rect->ScreenRect(), part);
    });
}

}  // namespace

bool WindowInFrontCovers(const Rect& part) {
    const UiFocusScope* front = Use<UiSystem>().FrontScope();
    if (!front) return false;
    return std::ranges::any_of(front->Owner().GetAllInChildren<UiPopIn>(), [&part](const UiPopIn* window) {
        const UiRect& box = window->Owner().Require<UiRect>();
        return box.Shown() && Covers(box, part);
    });
}

void GivesWayToWindows::OnLateFrame() {
    const auto covered = [](const UiRect* part) { return part && WindowInFrontCovers(part->ScreenRect()); };
    Owner().Require<CanvasGroup>().alpha = covered(&Owner().Require<UiRect>()) || covered(alongWith.Get()) ? 0 : 1;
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
