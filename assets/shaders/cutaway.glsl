// The standard material, up to a height.
#define CUTOUT
#include "include/surface.glsl"

uniform float _CutHeight;  // = 10000

void Paint(inout Surface s) {
    s.visible = s.world.y < _CutHeight;
}
