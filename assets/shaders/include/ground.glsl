// The colour of the ground, shared by the terrain and the grass that grows from it.
#include "include/common.glsl"

// Broad, soft-edged patches of lighter and darker green.
vec3 Meadow(vec3 green, float noise) {
    float tone = smoothstep(0.52, 0.58, noise) - smoothstep(0.40, 0.34, noise);
    return green * (1.0 + tone * vec3(0.055, 0.028, 0.005));
}

vec4 GroundNoise(vec2 place) { return textureLod(_Noise, place * 0.021, 0.0); }
