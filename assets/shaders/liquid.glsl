// A body of liquid, cut off at its surface. Its inside, lit as if it were level, stands for the surface.
#define CUTOUT
#include "include/surface.glsl"
#pragma state cull=off

uniform vec3 _SurfaceLevel;      // = 0 1000 0
uniform vec3 _GravityDirection;  // = 0 -1 0

#ifdef FRAGMENT
void Paint(inout Surface s) {
    s.visible = dot(s.world - _SurfaceLevel, _GravityDirection) >= 0.0;
    if (gl_FrontFacing) return;
    s.normal = -normalize(_GravityDirection);
    s.outline = 0.0;
}
#endif
