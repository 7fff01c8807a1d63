// Treats brightness as a height field and blurs along its contours. Pass 1 shows the field's normals.
#include "include/screen.glsl"
#pragma passes 2

#ifdef FRAGMENT
uniform float _OffsetScale, _BlurRadius;
out vec4 outColor;

float Slope(vec2 axis) { return Luma(Tap(axis * _OffsetScale) - Tap(-axis * _OffsetScale)); }

void main() {
    vec2 slope = vec2(Slope(vec2(1.0, 0.0)), Slope(vec2(0.0, 1.0)));
#if PASS == 0
    vec2 along = clamp(vec2(-slope.y, slope.x) * _BlurRadius, -1.5, 1.5);
    outColor = vec4((Tap(vec2(0.0)) + Tap(along) + Tap(-along)) / 3.0, 1.0);
#else
    outColor = vec4(normalize(vec3(slope * _BlurRadius, 1.0)) * 0.5 + 0.5, 1.0);
#endif
}
#endif
