/*
 * Switches a colour record to plain and lists its fields under their saved names.
 */
#include "game/creator/colors/mirelo_gradient.h"

#include "engine/save/record.h"

namespace mirelo {

void MireloGradient::MakePlain(Color color) {
    color1 = color;
    IsGradient = isDesign = false;
}

// The keys are separate text, so renaming a member leaves its key as it was; changing a key would
// no longer match records written under the old one.
void MireloGradient::Describe(RecordFields& field) {
    field("color1", color1), field("color2", color2);
    field("IsGradient", IsGradient), field("scale", scale), field("position", position), field("direction", direction);
    field("isDesign", isDesign), field("d_Category", d_Category), field("d_Slot", d_Slot);
    field("d_Scale", d_Scale), field("d_Spacing", d_Spacing), field("d_Rot", d_Rot), field("d_RotRand", d_RotRand);
    field("d_ColRand", d_ColRand), field("d_Spin", d_Spin), field("d_FlipAlt", d_FlipAlt), field("d_OffAlt", d_OffAlt);
    field("pos", pos);
}

}  // namespace mirelo
