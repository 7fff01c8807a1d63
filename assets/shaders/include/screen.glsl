// A pass over the whole target. Include this and write the fragment stage's main.
#include "include/common.glsl"
#pragma state ztest=always zwrite=off cull=off

uniform sampler2D _MainTex;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
out vec2 vUv;

void main() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vUv = aPosition.xy * 0.5 + 0.5;
}
#else
in vec2 vUv;

ivec2 Pixel() { return ivec2(gl_FragCoord.xy); }
ivec2 PixelAt(ivec2 offset) { return clamp(Pixel() + offset, ivec2(0), ivec2(_ScreenSize.xy) - 1); }

// The main texture, `offset` target pixels away.
vec3 Tap(vec2 offset) { return textureLod(_MainTex, vUv + offset * _ScreenSize.zw, 0.0).rgb; }
#endif
