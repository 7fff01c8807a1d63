#pragma once

#include "engine/save/record.h"

namespace mirelo {

/// A colour that the player keeps for later.
struct ColorPreset {
    Color color = kWhite;
    /// Where the palette's cursor was when it was kept.
    Vec2 position;

    void Describe(RecordFields& field) { field("color", color), field("position", position); }
};

}  // namespace mirelo
