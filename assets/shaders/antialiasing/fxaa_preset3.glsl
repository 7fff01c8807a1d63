#include "include/edge_search.glsl"

#ifdef FRAGMENT
out vec4 outColor;

void main() { outColor = vec4(SmoothSteps(3), 1.0); }
#endif
