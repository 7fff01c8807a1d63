// An interface picture that keeps its shading but takes the vertex colour in place of its own.
#include "include/mesh.glsl"
#pragma state blend=alpha cull=off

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
    vec4 picture = texture(_MainTex, vUv);
    float brightest = max(max(picture.r, picture.g), picture.b);
    float darkest = min(min(picture.r, picture.g), picture.b);
    // What is nearly white is a trimming, and stays so.
    vec3 dyed = vColor.rgb * min(brightest * 1.08, 1.0);
    outColor = vec4(mix(dyed, picture.rgb, smoothstep(0.8, 0.88, darkest)), picture.a * vColor.a);
}
#endif
