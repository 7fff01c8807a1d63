#pragma once

#include "engine/math/math.h"

namespace mirelo {

/// How much brighter the lighter of two colours looks than the darker, from 1 (the same) to 21 (white on black).
float LightnessContrast(Color a, Color b);

/// The colour a dark line on the face (brows, lashes, a liner) is drawn in over `skin`: `ink` itself while it stands
/// out, else deepened until it does, and on skin too dark for that a warm light line.
Color FeatureInkOn(Color skin, Color ink);

/// The lightest that a dark line over `skin` is drawn on an eye only a few pixels tall, where its full depth would
/// read as a heavy lid: `ink` lightened, its hue kept, no further than it still plainly stands out. A light line, or a
/// black one, is kept as it is.
Color FaintestInkOn(Color skin, Color ink);

}  // namespace mirelo
