#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace mirelo {

/// The pictures of the buttons of each model of pad.
class ControllerGlyphs : public Component {
public:
    static constexpr int kPriority = -900;

    enum class ControllerBrand { keyboard, Xbox, Playstation, Switch };
    enum class AxisRange { Full, Positive, Negative };

    struct GlyphEntry {
        /// A control's name, such as "pad:a".
        std::string elementIdentifierId;
        Sprite glyph;
        Sprite glyphPos;
        Sprite glyphNeg;
    };

    struct ControllerEntry {
        std::string name;
        PadBrand joystick = PadBrand::Xbox;
        std::vector<GlyphEntry> glyphs;
    };

    static ControllerGlyphs* Instance();
    /// Empty when there is none.
    static Sprite GetGlyph(PadBrand joystick, std::string_view elementIdentifierId, AxisRange range = AxisRange::Full);
    /// The family of the device last used.
    static ControllerBrand GetBrand();

    void OnCreate() override;

    std::vector<ControllerEntry> controllers;
};

}  // namespace mirelo
