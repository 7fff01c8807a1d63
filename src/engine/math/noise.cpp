/*
 * Shifts Perlin noise from about -1..1 to 0..1, clamping what strays.
 */
#include "engine/math/noise.h"

#include <stb_perlin.h>

#include "engine/math/math.h"

namespace mirelo {

float Noise(float x, float y, float z) {
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(x, y, z, 0, 0, 0));
}

}  // namespace mirelo
