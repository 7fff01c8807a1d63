#include "include/edge_blur.glsl"

#ifdef FRAGMENT
uniform float _EdgeThresholdMin, _EdgeThreshold, _EdgeSharpness;
out vec4 outColor;

void main() { outColor = vec4(BlurAlongEdge(_EdgeThresholdMin, _EdgeThreshold, _EdgeSharpness), 1.0); }
#endif
