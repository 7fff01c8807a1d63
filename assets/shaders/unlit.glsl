// Vertex colour times texture, for particles, lines and trails.
#include "include/mesh.glsl"
#pragma state blend=alpha cull=off
#pragma variant _MainTex

uniform vec4 _BaseColor;   // = 1 1 1 1
uniform vec4 _MainTex_ST;  // = 1 1 0 0
uniform float _Daylight;   // how far the colour follows the time of day
uniform sampler2D _MainTex;

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = _ViewProjection * vec4(ToWorld(aPosition), 1.0);
    vColor = aColor * _BaseColor * vec4(mix(vec3(1.0), _LitColor, _Daylight), 1.0);
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
}
#else
layout(location = 0) out vec4 outColor;

void main() {
    outColor = vColor;
#ifdef HAS_MainTex
    outColor *= texture(_MainTex, vUv);
#endif
}
#endif
