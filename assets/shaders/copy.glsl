#include "include/screen.glsl"

#ifdef FRAGMENT
out vec4 outColor;

void main() { outColor = textureLod(_MainTex, vUv, 0.0); }
#endif
