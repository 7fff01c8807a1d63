/*
 * Looks up button pictures and the brand of pad in tables held by one registered component.
 * Creation puts that component in a service, through which the static lookups reach it; until then
 * they give an empty sprite or the keyboard brand.
 */
#include "game/presentation/ui/controller_glyphs.h"

#include <algorithm>
#include <cctype>

namespace mirelo {
namespace {

struct GlyphsInUse : Service {
    Ref<ControllerGlyphs> glyphs;
};

}  // namespace

void ControllerGlyphs::OnCreate() {
    Use<GlyphsInUse>().glyphs = this;
}
ControllerGlyphs* ControllerGlyphs::Instance() {
    return Use<GlyphsInUse>().glyphs;
}

// The first entry for the pad and then for the control wins. Half an axis without a picture of its
// own falls back to the control's general one.
Sprite ControllerGlyphs::GetGlyph(PadBrand joystick, std::string_view elementIdentifierId, AxisRange range) {
    if (!Instance()) return {};
    const auto& controllers = Instance()->controllers;
    const auto controller = std::ranges::find(controllers, joystick, &ControllerEntry::joystick);
    if (controller == controllers.end()) return {};
    const auto entry = std::ranges::find(controller->glyphs, elementIdentifierId, &GlyphEntry::elementIdentifierId);
    if (entry == controller->glyphs.end()) return {};
    if (range == AxisRange::Positive && entry->glyphPos) return entry->glyphPos;
    if (range == AxisRange::Negative && entry->glyphNeg) return entry->glyphNeg;
    return entry->glyph;
}

ControllerGlyphs::ControllerBrand ControllerGlyphs::GetBrand() {
    const Input& input = Use<Input>();
    if (!Instance() || input.LastDevice() != Device::Pad) return ControllerBrand::keyboard;
    for (const ControllerEntry& controller : Instance()->controllers) {
        if (controller.joystick != input.LastPadBrand()) continue;
        std::string name = controller.name;
        // The unsigned type matters, as std::tolower is undefined for negative values other than
        // EOF.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name.find("xbox") != name.npos) return ControllerBrand::Xbox;
        if (name.find("switch") != name.npos) return ControllerBrand::Switch;
        if (name.find("ps") != name.npos) return ControllerBrand::Playstation;
    }
    // Also reached when the entries for this pad have names that match none of the three words.
    return ControllerBrand::keyboard;
}

}  // namespace mirelo
