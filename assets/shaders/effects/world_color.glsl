// The ink that each pixel would lend to an outline.
#include "include/screen.glsl"
#include "include/ink.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainColor;
out vec4 outColor;

void main() { outColor = vec4(InkOf(texture(_MainColor, vUv).rgb), 1.0); }
#endif
