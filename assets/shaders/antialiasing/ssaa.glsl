#include "include/screen.glsl"

#ifdef FRAGMENT
out vec4 outColor;

void main() { outColor = vec4(0.25 * (Tap(vec2(0.13, 0.38)) + Tap(vec2(0.38, -0.13)) + Tap(vec2(-0.13, -0.38)) + Tap(vec2(-0.38, 0.13))), 1.0); }
#endif
