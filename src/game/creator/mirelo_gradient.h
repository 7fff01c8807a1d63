#pragma once

#include "engine/save/record.h"

namespace mirelo {

/// How a surface is coloured: plainly, with a gradient, or with a pattern.
struct MireloGradient {
    Color color1 = kWhite;    ///< the plain colour, the gradient's first, or the motif's
    Color color2 = kWhite;    ///< the gradient's second, or the pattern's background
    bool IsGradient = false;  ///< comes before `isDesign`
    float scale = 1;
    float position = 0;
    int direction = 1;
    bool isDesign = false;
    int d_Category = 0;
    int d_Slot = 0;
    float d_Scale = 20;
    float d_Spacing = 10;
    float d_Rot = 0;
    float d_RotRand = 0;
    float d_ColRand = 0;
    float d_Spin = 0;
    bool d_FlipAlt = true;
    bool d_OffAlt = true;
    Vec3 pos;

    void Describe(RecordFields& field) {
        field("color1", color1), field("color2", color2), field("IsGradient", IsGradient), field("scale", scale);
        field("position", position), field("direction", direction), field("isDesign", isDesign);
        field("d_Category", d_Category), field("d_Slot", d_Slot), field("d_Scale", d_Scale);
        field("d_Spacing", d_Spacing), field("d_Rot", d_Rot), field("d_RotRand", d_RotRand);
        field("d_ColRand", d_ColRand), field("d_Spin", d_Spin), field("d_FlipAlt", d_FlipAlt);
        field("d_OffAlt", d_OffAlt), field("pos", pos);
    }
};

}  // namespace mirelo
