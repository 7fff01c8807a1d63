// A round chip showing a two-colour gradient in the order a garment wears it: the first colour at the top, or left.
#include "include/interface.glsl"
#pragma state blend=alpha cull=off

uniform vec4 _Color1;  // = 1 1 1 1
uniform vec4 _Color2;  // = 1 1 1 1
uniform float _Across;

#ifdef FRAGMENT
void main() {
    vec2 place = vUv - 0.5;
    float along = _Across > 0.5 ? -place.x : place.y;
    float second = smoothstep(0.35, -0.35, along);
    float edge = fwidth(length(place));
    float inside = 1.0 - smoothstep(0.5 - edge, 0.5, length(place));
    outColor = vec4(mix(_Color1.rgb, _Color2.rgb, second), inside * vColor.a);
}
#endif
