#include "include/screen.glsl"

#ifdef FRAGMENT
uniform float _Gamma;  // = 2.2
out vec4 outColor;

void main() { outColor = vec4(pow(Tap(vec2(0.0)), vec3(1.0 / _Gamma)), 1.0); }
#endif
