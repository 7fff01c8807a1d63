// Pass 0 marks edges in alpha; passes 1 (soft) and 2 (sharp) blur the marked pixels along their edge.
#include "include/screen.glsl"
#pragma passes 3

#ifdef FRAGMENT
out vec4 outColor;

void main() {
    vec4 middle = textureLod(_MainTex, vUv, 0.0);
    float reach = PASS == 1 ? 1.5 : 1.0;
    vec3 level = 0.5 * (Tap(vec2(-reach, 0.0)) + Tap(vec2(reach, 0.0)));
    vec3 upright = 0.5 * (Tap(vec2(0.0, -reach)) + Tap(vec2(0.0, reach)));
    float levelChange = Luma(abs(level - middle.rgb)), uprightChange = Luma(abs(upright - middle.rgb));
#if PASS == 0
    outColor = vec4(middle.rgb, saturate(8.0 * (levelChange + uprightChange)));
#else
    outColor = vec4(mix(middle.rgb, levelChange < uprightChange ? level : upright, 0.6 * middle.a), 1.0);
#endif
}
#endif
