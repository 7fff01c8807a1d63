// Interface triangles. A one-channel texture is coverage, as in a glyph atlas.
#include "include/mesh.glsl"
#pragma state blend=alpha cull=off
#pragma variant COVERAGE

uniform sampler2D _MainTex;

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = _ViewProjection * vec4(ToWorld(aPosition), 1.0);
    vColor = aColor;
    vUv = aUv;
}
#else
layout(location = 0) out vec4 outColor;

void main() {
#ifdef HAS_COVERAGE
    outColor = vec4(vColor.rgb, vColor.a * texture(_MainTex, vUv).r);
#else
    outColor = vColor * texture(_MainTex, vUv);
#endif
}
#endif
