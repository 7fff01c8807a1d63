#pragma once

namespace mirelo {

/// Smooth noise in 0..1 with features about one unit wide; the same for the same place.
float Noise(float x, float y, float z = 0);

}  // namespace mirelo
