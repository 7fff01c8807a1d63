#include "include/common.glsl"

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec3 aRestPosition;  // before skinning and blend shapes
layout(location = 5) in mat3x4 aModel;       // the rows of the object's matrix
layout(location = 8) in vec4 aInstance;      // outline id, receives shadows, two of the shader's own (`Renderer::instanceValues`)

vec3 ToWorld(vec3 position) { return vec4(position, 1.0) * aModel; }
vec3 ObjectOrigin() { return vec3(aModel[0].w, aModel[1].w, aModel[2].w); }

vec3 NormalToWorld(vec3 normal) {
    vec3 squaredScale = (aModel[0] * aModel[0] + aModel[1] * aModel[1] + aModel[2] * aModel[2]).xyz;
    return normalize(vec4(normal / max(squaredScale, 1e-12), 0.0) * aModel);
}

// Slow gusts that travel across the land, about -1 to 1.
vec2 Breeze(vec3 world) {
    float phase = _Time * 1.5 + world.x * 0.31 + world.z * 0.23;
    return vec2(sin(phase), 0.6 * sin(phase * 1.37 + 1.0));
}
#else
#define varying in
#endif
