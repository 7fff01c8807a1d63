// An interface picture whose foot is torn off below `_Cutoff`; `_Offset` chooses the tear.
#include "include/interface.glsl"
#pragma state blend=alpha cull=off

uniform float _Cutoff;  // = 0.65
uniform float _Offset;

#ifdef FRAGMENT
void main() {
    float x = vUv.x + _Offset;
    float aboveTear = vUv.y - _Cutoff + 0.005 * sin(x * 23.0) + 0.004 * sin(x * 71.0) + 0.002 * sin(x * 167.0);
    outColor = vColor * texture(_MainTex, vUv);
    outColor.rgb *= mix(vec3(0.96, 0.88, 0.8), vec3(1.0), smoothstep(0.008, 0.012, aboveTear));
    outColor.a *= smoothstep(0.0, 0.003, aboveTear);
}
#endif
