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

// The place `offset` target pixels away, and the main texture there.
vec2 Beside(vec2 offset) { return vUv + offset * _ScreenSize.zw; }
vec3 Tap(vec2 offset) { return textureLod(_MainTex, Beside(offset), 0.0).rgb; }

// One channel of the pixels to the left, right, below and above a place, and of its own.
#define CROSS(map, at, channel, around, middle)                                       \
    {                                                                                 \
        vec2 halfTexel = 0.5 / vec2(textureSize(map, 0));                            \
        vec4 low = textureGather(map, at - halfTexel, channel);                       \
        vec4 high = textureGather(map, at + halfTexel, channel);                      \
        around = vec4(low.x, high.z, low.z, high.x);                                  \
        middle = low.y;                                                               \
    }
#endif
