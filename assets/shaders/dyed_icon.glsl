// An interface picture that keeps its shading but takes the vertex colour in place of its own.
#include "include/interface.glsl"
#pragma state blend=alpha cull=off

// White where the piece takes the dye, black on its trimmings; without one, what is nearly white is a trimming.
uniform sampler2D _DyeMask;
uniform float _Masked;  // = 0

#ifdef FRAGMENT
void main() {
    vec4 picture = texture(_MainTex, vUv);
    float brightest = max(max(picture.r, picture.g), picture.b);
    float darkest = min(min(picture.r, picture.g), picture.b);
    float trim = smoothstep(0.8, 0.88, darkest);
    if (_Masked > 0.5) {
        vec4 mask = texture(_DyeMask, vUv);
        // Dyed, a piece takes the colour whatever its own, and keeps only its shading.
        brightest = mask.r;
        trim = 1.0 - smoothstep(0.3, 0.6, mask.r);
    }
    vec3 dyed = vColor.rgb * min(brightest * 1.08, 1.0);
    outColor = vec4(mix(dyed, picture.rgb, trim), picture.a * vColor.a);
}
#endif
