// A room's pattern, up to a height.
#define CUTOUT
#include "include/surface.glsl"
#include "include/pattern.glsl"

uniform float _CutHeight;  // = 10000

#ifdef FRAGMENT
void Paint(inout Surface s) {
    s.color.rgb = s.vertexColor.rgb * RoomPattern(s.world, s.normal);
    s.visible = s.world.y < _CutHeight;
}
#endif
