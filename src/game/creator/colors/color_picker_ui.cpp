/*
 * Turns a cursor's place on a palette picture into a colour. The stick, the skip buttons, the
 * pointer and the presets all move the cursor first and then call `UpdateColor`, which reads the
 * texel below, stores it in `currentColor` and raises `OnColorChange`. The `SetPos` family only
 * places the dot and tints it, so showing a surface's present colour does not count as choosing
 * it. `ReadClosing` and the canvas are shared with the gradient and pattern editors.
 */
#include "game/creator/colors/color_picker_ui.h"

#include <algorithm>

#include "engine/assets/image.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/button.h"
#include "game/creator/char_creator_main.h"
#include "game/creator/colors/clothes_design.h"
#include "game/creator/colors/gradient_ui.h"
#include "game/input_action.h"

namespace mirelo {
namespace {

// A skip crosses a sixth of the palette's width or a quarter of its height: on a palette 600 wide,
// 100 units.
constexpr float kSkipsAcross = 6;
constexpr float kSkipsUp = 4;

}  // namespace

void ColorPickerUI::OpenPicker() {
    canvas->SetActive(true);
    Owner().Parent()->SetActive(true);
    // Makes `OnFrame` sit out one frame, so input from the moment of opening does not move the
    // cursor.
    firstFrame = true;
    OnColorChange.RemoveAllListeners();
    ShowPresets();
    SelectPreset(ccMain->currentPreset);
    cursorImage->color = GetColor();
}

void ColorPickerUI::ClosePicker() {
    OnColorChange.RemoveAllListeners();
    // Must come before the check below, which would otherwise count this picker as open and leave
    // the canvas on.
    Owner().Parent()->SetActive(false);
    if (!AnyEditorShown()) canvas->SetActive(false);
}

bool ColorPickerUI::AnyEditorShown() const {
    return Shown() || gradient->Shown() || design->Shown();
}

void ColorPickerUI::OfferTypes(const MireloGradient& record) const {
    typePicker->SetActive(true);
    for (UiButton* button : {typeColor, typeGradient, typeDesign}) button->OnClick.RemoveAllListeners();
    (record.isDesign ? typeDesign : record.IsGradient ? typeGradient : typeColor)->Select();
}

bool ColorPickerUI::ReadClosing(const Closers& close) const {
    // The cancel is taken only once it has been pressed, and only in the branch of the editor on
    // top, so a single press closes one thing.
    const auto cancelled = [] { return Use<Input>().Pressed(InputAction::UICancel) && Use<UiSystem>().TakeCancel(); };
    if (typePicker->ActiveInHierarchy()) {
        if (cancelled()) typePicker->SetActive(false);
    } else if (gradient->Shown()) {
        // While an inner picker is open the cancel is left untaken, so that the picker itself can
        // use it. The functions in `close` must be set, as calling an empty one throws.
        if (!gradient->Picking() && cancelled()) close.gradient();
    } else if (design->Shown()) {
        if (!design->Picking() && cancelled()) close.design();
    } else if (Shown()) {
        if (Use<Input>().Pressed(InputAction::UISubmit) || cancelled()) close.palette();
    } else {
        return false;
    }
    return true;
}

float ColorPickerUI::UnitsPerTexel() const {
    // The width serves both axes, so the rectangle must have the picture's proportions. A palette
    // 512 units wide with 64 texels across gives 8 units a texel.
    return rectangle->sizeDelta.x / tex->width;
}

Vec2 ColorPickerUI::CursorPosition() const {
    return cursor->anchoredPosition;
}

Color ColorPickerUI::GetColor() {
    // The nudge keeps a cursor that was put on a texel's corner from rounding into the one before.
    const Vec2 texel = glm::floor(CursorPosition() / UnitsPerTexel() + 1e-3f);
    // At 8 units a texel, a cursor on the right edge at 512 gives texel 64, one past the last; the
    // clamp makes it 63.
    currentUV = glm::clamp(texel, Vec2(0), Vec2(tex->width - 1, tex->height - 1));
    return tex->Pixel(static_cast<int>(currentUV.x), static_cast<int>(currentUV.y));
}

void ColorPickerUI::UpdateColor() {
    cursorImage->color = currentColor = GetColor();
    OnColorChange.Raise(currentColor);
}

void ColorPickerUI::SetPos(float x, float y) {
    cursor->anchoredPosition = Vec2(x, y) * UnitsPerTexel();
    cursorImage->color = GetColor();
}

void ColorPickerUI::SetPosNearest(Color color) {
    const auto apart = [&color](Color other) {
        // Squared distance is enough to rank the texels, and alpha is ignored. Of equally near
        // texels the first one scanned wins, because the test below is strict.
        const Vec3 difference = Vec3(other.r, other.g, other.b) - Vec3(color.r, color.g, color.b);
        return glm::dot(difference, difference);
    };
    Vec2 nearest;
    float least = kInfinity;
    for (int y = 0; y < tex->height; ++y)
        for (int x = 0; x < tex->width; ++x)
            if (const float distance = apart(tex->Pixel(x, y)); distance < least) least = distance, nearest = {x, y};
    CentreOn(nearest);
}

void ColorPickerUI::CentreOn(Vec2 texel) {
    // On a corner, the dot would seem to stand on any of four, and a touch on it could take another.
    const Vec2 middle = glm::floor(texel) + 0.5f;
    SetPos(middle.x, middle.y);
}

void ColorPickerUI::Step(Vec2 by) {
    const Vec2 next = CursorPosition() + by;
    // The axes are tested apart, so the cursor can slide along an edge. A step that would reach or
    // cross the border is dropped, not shortened: on a width of 600, a skip of 100 from 550 leaves
    // the cursor at 550.
    for (const int axis : {0, 1})
        if (next[axis] > 0 && next[axis] < rectangle->sizeDelta[axis]) cursor->anchoredPosition[axis] = next[axis];
}

void ColorPickerUI::MoveCursor(float h, float v) {
    // Scaled by the frame's time to keep the speed even at any frame rate. The caller must follow
    // with `UpdateColor`.
    Step(Vec2(h, v) * cursorSpeed * Time::Delta());
}

void ColorPickerUI::SkipHorizontal(int dir) {
    Step({rectangle->sizeDelta.x / kSkipsAcross * dir, 0});
    UpdateColor();
}

void ColorPickerUI::SkipVertical(int dir) {
    Step({0, rectangle->sizeDelta.y / kSkipsUp * dir});
    UpdateColor();
}

void ColorPickerUI::LoadPreset() {
    // The colour is read again from the palette at the saved place, not from the preset's own
    // `color`. The clamp brings a place outside the rectangle to its edge.
    cursor->anchoredPosition = glm::clamp(CurrentPreset().position, Vec2(0), rectangle->sizeDelta);
    UpdateColor();
}

// The dot's, which may sit on a colour not yet taken, as it opens.
Color ColorPickerUI::ColorOnShow() const {
    return cursorImage ? cursorImage->color : currentColor;
}

void ColorPickerUI::SavePreset() {
    CurrentPreset() = {GetColor(), CursorPosition()};
    ShowPresets();
}

/// True while one of the four is down.
bool ColorPickerUI::ReadSkips() {
    using namespace InputAction;
    const Input& input = Use<Input>();
    // The direction pad's left also opens the creator; here it steers.
    if (input.ControlValue("pad:dpleft") != 0) return false;
    if (input.Pressed(JournalMap)) {
        SkipHorizontal(-1);
    } else if (input.Pressed(JournalAnimals)) {
        SkipVertical(1);
    } else if (input.Pressed(JournalQuests)) {
        SkipHorizontal(1);
    } else if (input.Pressed(CharacterCreator)) {
        SkipVertical(-1);
    }
    // Stays true while a button is held, not just on the frame of the press, which keeps the stick
    // and pointer from moving the cursor meanwhile.
    return std::ranges::any_of(std::array{JournalMap, JournalAnimals, JournalQuests, CharacterCreator},
                               [&input](const char* action) { return input.Held(action); });
}

/// False when a pointer is down outside the palette.
bool ColorPickerUI::FollowPointer() {
    const auto& pointers = Use<Input>().Pointers();
    const auto down = std::ranges::find_if(pointers, &Pointer::held);
    if (down == pointers.end()) return true;
    const Vec2 point = rectangle->ScreenToLocal(down->position);
    // A point that the clamp changes lies outside; one exactly on the border still counts as
    // inside.
    if (glm::clamp(point, Vec2(0), rectangle->sizeDelta) != point) return false;
    cursor->anchoredPosition = point;
    UpdateColor();
    return true;
}

void ColorPickerUI::OnFrame() {
    // The order matters: on the first frame the skips are not even read, and a held skip button
    // ends the frame before presets, stick and pointer.
    if (std::exchange(firstFrame, false) || ReadSkips()) return;
    ReadPresetActions();
    const Vec2 stick{Use<Input>().Axis(InputAction::MoveHorizontal), Use<Input>().Axis(InputAction::MoveVertical)};
    if (stick != Vec2(0)) MoveCursor(stick.x, stick.y), UpdateColor();
    if (FollowPointer()) Pulse();
}

}  // namespace mirelo
