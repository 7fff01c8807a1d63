// What the shaders of interface pictures share: each adds only its fragment stage's main.
#include "include/mesh.glsl"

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
#endif
