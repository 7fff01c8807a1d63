// Where grass stands on the terrain: its height, and how much grass grows there.
#include "include/common.glsl"

uniform highp sampler2D _TerrainHeightmapTexture;
uniform sampler2D _TerrainSplatMap;
uniform vec2 hmScale;
uniform vec3 terrainSize;
uniform vec3 terrainPosition;

#ifdef VERTEX
// `across` is 0..1 over the terrain. The height is that of the terrain triangle under the point.
float GroundHeight(vec2 across) {
    ivec2 last = textureSize(_TerrainHeightmapTexture, 0) - 1;
    vec2 point = clamp(across, 0.0, 0.9999) * vec2(last);
    ivec2 texel = ivec2(point);
    vec2 f = fract(point);
    bool farHalf = f.x + f.y > 1.0;
    float corner = texelFetch(_TerrainHeightmapTexture, farHalf ? texel + 1 : texel, 0).r;
    vec2 sides = vec2(texelFetch(_TerrainHeightmapTexture, texel + ivec2(1, 0), 0).r,
                      texelFetch(_TerrainHeightmapTexture, texel + ivec2(0, 1), 0).r);
    float height = corner + dot(sides - corner, farHalf ? 1.0 - f.yx : f);
    return terrainPosition.y + height * terrainSize.y;
}

vec2 TerrainShare(vec2 place) { return (place - terrainPosition.xz) * hmScale; }

// 0 where the grass layer is weak, such as on paths, 1 where it is the ground's own.
float GrassGrowth(vec2 across) { return smoothstep(0.7, 0.9, textureLod(_TerrainSplatMap, across, 0.0).b); }
#endif
