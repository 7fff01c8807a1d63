// A bow over the upper half of a quad.
#include "include/mesh.glsl"
#pragma state blend=alpha cull=off

uniform vec4 _BaseColor;  // = 1 1 1 1
uniform float _Strength;  // = 1

varying vec2 vPoint;

#ifdef VERTEX
void main() {
    gl_Position = _ViewProjection * vec4(ToWorld(aPosition), 1.0);
    vPoint = aPosition.xy * 2.0;
}
#else
layout(location = 0) out vec4 outColor;

void main() {
    float inwards = (1.0 - length(vPoint)) / 0.2;
    vec3 hue = 0.72 + 0.28 * cos(6.2832 * (0.8 * inwards - vec3(0.0, 0.33, 0.67)));
    float band = smoothstep(0.0, 0.12, inwards) * smoothstep(1.0, 0.85, inwards) * smoothstep(0.0, 0.45, vPoint.y);
    outColor = vec4(hue, band * _Strength) * _BaseColor;
}
#endif
