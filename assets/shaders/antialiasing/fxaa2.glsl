#include "include/edge_blur.glsl"

#ifdef FRAGMENT
out vec4 outColor;

void main() { outColor = vec4(BlurAlongEdge(0.0, 0.0, 2.0), 1.0); }
#endif
