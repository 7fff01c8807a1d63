#pragma once

#include <memory>

#include "engine/math/math.h"

namespace mirelo {

class RecordFields;

/// A gradient's `direction` that runs up and down the body; the others run across it.
inline constexpr int kGradientAlongY = 1;

/// How a surface is coloured: plain, as a gradient of two colours, or with a pattern. `dye.h` puts it on things.
struct MireloGradient {
    /// The plain colour, the gradient's first, or the motif's.
    Color color1 = kWhite;
    /// The gradient's second colour, or the pattern's background.
    Color color2 = kWhite;
    bool IsGradient = false;  ///< holds over `isDesign`
    float scale = 1;
    float position = 0;
    int direction = kGradientAlongY;  ///< the axis: 0 x, 1 y, 2 z
    bool isDesign = false;
    int d_Category = 0;
    int d_Slot = 0;
    float d_Scale = 20;
    float d_Spacing = 10;
    float d_Rot = 0;  ///< degrees
    float d_RotRand = 0;
    float d_ColRand = 0;
    float d_Spin = 0;
    bool d_FlipAlt = true;  ///< mirrors every other motif
    bool d_OffAlt = true;   ///< shifts every other row
    Vec3 pos;

    /// Keeps the settings of the other two modes for later.
    void MakePlain(Color color);
    void Describe(RecordFields& field);
};

/// Editors change a record in place, and all who hold it see the change.
using GradientPtr = std::shared_ptr<MireloGradient>;

}  // namespace mirelo
