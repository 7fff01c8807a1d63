// An interface picture that keeps its shading but takes the vertex colour in place of its own.
#include "include/interface.glsl"
#pragma state blend=alpha cull=off

#ifdef FRAGMENT
void main() {
    vec4 picture = texture(_MainTex, vUv);
    float brightest = max(max(picture.r, picture.g), picture.b);
    float darkest = min(min(picture.r, picture.g), picture.b);
    // What is nearly white is a trimming, and stays so.
    vec3 dyed = vColor.rgb * min(brightest * 1.08, 1.0);
    outColor = vec4(mix(dyed, picture.rgb, smoothstep(0.8, 0.88, darkest)), picture.a * vColor.a);
}
#endif
