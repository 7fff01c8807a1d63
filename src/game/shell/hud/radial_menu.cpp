/*
 * Turns the direction of the stick, keys or mouse into a choice on a ring of buttons. Each frame
 * the direction becomes an angle, the angle an index, and the index a selected button with its
 * translated label. Without a new direction the last angle stays, and so does the choice.
 */
#include "game/shell/hud/radial_menu.h"

#include "engine/core/log.h"
#include "engine/dialogue/localization.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"
#include "game/input_action.h"
#include "game/player/char_controller.h"
#include "game/shell/hud/control_hud.h"
#include "game/shell/mirelo_global.h"

namespace mirelo {

void RadialMenu::OnCreate() {
    const std::string& name = Owner().name;
    if (!Owner().Get<UiRect>())
        LogError(
            "Radial Menu: Rect Transform for radial menu {} could not be found. Please ensure this is an object "
            "parented to a canvas.",
            name);
    // Only reported; SelectElement passes over a missing button and still shows its label.
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (!elements[i].button) LogError("Radial Menu: element {} in the radial menu {} is null!", i, name);
}

/// The stick or the movement keys; otherwise the mouse, in a frame in which it moves.
Vec2 RadialMenu::PointedWay() const {
    const Input& input = Use<Input>();
    const Vec2 stick(input.Axis(InputAction::MoveHorizontal), input.Axis(InputAction::MoveVertical));
    const ControlHUD* hud = MireloGlobal::controlHUD();
    // The stick wins over the mouse, which is asked only in keyboard mode.
    if (stick != Vec2() || !hud || !hud->keyboard || input.Pointers().empty()) return stick;
    const Pointer& mouse = input.Pointers().front();
    // A resting mouse gives no direction, so it does not override a choice made with the keys.
    return mouse.delta == Vec2() ? Vec2() : mouse.position - Owner().Require<UiRect>().ScreenPosition();
}

void RadialMenu::OnFrame() {
    if (elements.empty() || Time::Scale() == 0) return;
    const float angleOffset = 360.0f / static_cast<float>(elements.size());
    if (const Vec2 way = PointedWay(); way != Vec2()) {
        const float raw = Degrees(std::atan2(way.y, way.x));
        // Turns an angle that runs anticlockwise from the right into one clockwise from the top,
        // moved by half a sector so that each button lies in the middle of its own. With four
        // buttons and no globalOffset, up gives 45 and index 0, right gives 135 and index 1.
        currentAngle = Repeat(90 - raw - globalOffset + angleOffset / 2, 360);
        // Pointing up is 90 degrees, which makes a full turn here, so the follower's unturned
        // state points up.
        if (selectionFollowerContainer) selectionFollowerContainer->SetLocalRotation(Euler(0, 0, raw + 270));
    }
    if (!useLazySelection) return;
    // The limit keeps rounding near 360 degrees from giving an index past the last button.
    index = std::min(FloorToInt(currentAngle / angleOffset), static_cast<int>(elements.size()) - 1);
    SelectElement();
    if (Use<UiSystem>().TakeCancel()) MireloGlobal::player()->AnimalMenu();
}

void RadialMenu::SelectElement() {
    // The ring must not be empty, as at() throws on a bad index.
    const RadialMenuElement& element = elements.at(index);
    if (element.button && !element.button->IsSelected()) element.button->Select();
    if (textLabel) textLabel->text = Translate(element.label);
}

}  // namespace mirelo
