// Pass 0 keeps what is bright, 1 blurs along an axis, 2 lays the glow over the picture.
#include "include/screen.glsl"
#pragma passes 3

#ifdef FRAGMENT
uniform float _Threshold;
uniform float _Intensity;
uniform vec2 _Axis;
uniform sampler2D _Glow;
out vec4 outColor;

void main() {
#if PASS == 0
    vec3 color = 0.25 * (Tap(vec2(-0.25)) + Tap(vec2(0.25)) + Tap(vec2(-0.25, 0.25)) + Tap(vec2(0.25, -0.25)));
    float bright = saturate((Luma(color) - _Threshold) / max(1.0 - _Threshold, 0.05));
    outColor = vec4(color * color * bright * bright * bright, 1.0);
#elif PASS == 1
    outColor = vec4(0.23 * Tap(vec2(0.0)) + 0.28 * (Tap(_Axis * 1.4) + Tap(_Axis * -1.4)) +
                        0.105 * (Tap(_Axis * 3.3) + Tap(_Axis * -3.3)), 1.0);
#else
    vec3 glow = saturate(textureLod(_Glow, vUv, 0.0).rgb * _Intensity);
    outColor = vec4(1.0 - (1.0 - Tap(vec2(0.0))) * (1.0 - glow), 1.0);
#endif
}
#endif
