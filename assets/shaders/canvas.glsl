// Interface triangles. A one-channel texture is coverage, as in a glyph atlas.
#include "include/interface.glsl"
#pragma state blend=alpha cull=off
#pragma variant COVERAGE

#ifdef FRAGMENT
void main() {
#ifdef HAS_COVERAGE
    outColor = vec4(vColor.rgb, vColor.a * texture(_MainTex, vUv).r);
#else
    outColor = vColor * texture(_MainTex, vUv);
#endif
}
#endif
