/*
 * Turns the places of three bars into a colour and paints the bars to match. Open and Pick set the
 * bars from a colour, SetBar derives the colour from the bars, and both ways end in Take, which
 * repaints before it raises OnValueChanged. Cancel sends the opening colour down the same path and
 * then closes through Done.
 */
#include "game/creator/colors/hsv_picker.h"

#include "engine/assets/image.h"
#include "engine/input/input.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_image.h"
#include "game/input_action.h"
#include "game/items/inventory/slot_cursor.h"

namespace mirelo {
namespace {

constexpr float kBarsPerSecond = 0.5f;
constexpr int kStripTexels = 64;
constexpr int kHue = 0;

Color FromHsv(Vec3 hsv) {
    return Color::FromHsv(hsv.x, hsv.y, hsv.z);
}

/// The colour at a place along a bar. Hues stay bright, so that they can be told apart whatever the other bars say.
Color ColorAlong(int bar, float place, Vec3 hsv) {
    if (bar == kHue) hsv = {0, 0.55f, 1};
    hsv[bar] = place;
    return FromHsv(hsv);
}

Image Strip(int bar, Vec3 hsv) {
    Image strip(kStripTexels, 1);
    // Dividing by 63, not 64, makes the strip reach both ends: texel 0 is place 0 and texel 63 is
    // place 1.
    for (int x = 0; x < kStripTexels; ++x) strip.SetPixel(x, 0, ColorAlong(bar, x / (kStripTexels - 1.0f), hsv));
    return strip;
}

}  // namespace

void HsvPicker::Open(Color color) {
    Owner().SetActive(true);
    opening = color;
    focusedBar = kHue;
    Pick(color);
}

void HsvPicker::Pick(Color color) {
    hsv = color.Hsv();
    Take(color);
}

void HsvPicker::Done() {
    // The object is switched off before OnClose is raised, so a listener that calls Done again
    // stops here and the event is not raised twice.
    if (!Owner().ActiveSelf()) return;
    Owner().SetActive(false);
    OnValueChanged.RemoveAllListeners();
    OnClose.Raise();
}

void HsvPicker::Cancel() {
    if (!Owner().ActiveSelf()) return;
    // Must come before Done, which drops the listeners that have to hear of the restored colour.
    Take(opening);
    Done();
}

bool HsvPicker::Available() const {
    // Asks the parent, because the picker's own object is switched off whenever it is closed.
    return !Owner().Parent() || Owner().Parent()->ActiveInHierarchy();
}

void HsvPicker::SetBar(int bar, float value) {
    focusedBar = bar;
    hsv[bar] = Clamp01(value);
    // The bars are not read back from the colour, so hue and saturation survive when value is
    // dragged to 0, where all hues give the same black.
    Take(FromHsv(hsv));
}

void HsvPicker::Take(Color color) {
    current = color;
    Refresh();
    OnValueChanged.Raise(color);
}

void HsvPicker::Refresh() {
    currentSwatch->color = current;
    openingSwatch->color = opening;
    for (int index = 0; index < std::ssize(bars); ++index) {
        const Bar& bar = bars[index];
        bar.strip->sprite.texture->SetImage(Strip(index, hsv));
        bar.knob->anchorMin.x = bar.knob->anchorMax.x = hsv[index];
        bar.knob->Owner().Require<UiImage>().color = ColorAlong(index, hsv[index], hsv);
        bar.leftCap->color = ColorAlong(index, 0, hsv);
        bar.rightCap->color = ColorAlong(index, 1, hsv);
    }
}

void HsvPicker::OnFrame() {
    const Input& input = Use<Input>();
    const float across = input.Axis(InputAction::MoveHorizontal);
    if (std::abs(across) > std::abs(input.Axis(InputAction::MoveVertical))) {
        // At full tilt a frame of 0.02 s moves the bar by 0.01; SetBar stops it at either end.
        SetBar(focusedBar, hsv[focusedBar] + across * kBarsPerSecond * Time::RealDelta());
    } else {
        focusedBar = WrapIndex(focusedBar - RepeatedSteps(InputAction::MoveVertical), std::ssize(bars));
    }
    for (int index = 0; index < std::ssize(bars); ++index)
        bars[index].focus->SetActive(controllerCursor && index == focusedBar);
}

}  // namespace mirelo
