// White wherever something has been drawn.
#include "include/screen.glsl"
#pragma state ztest=greater

#ifdef FRAGMENT
out vec4 outColor;

void main() { outColor = vec4(1.0); }
#endif
