// One square patch, instanced at every size the view needs. The aInstance.zw are the patch's first height sample,
// and the model's x scale the samples from one vertex to the next.
#include "include/lighting.glsl"
#include "include/ground.glsl"
#pragma variant _Weights1

uniform highp sampler2D _Heights;
uniform sampler2D _Normals;
uniform sampler2D _Weights0;
uniform sampler2D _Weights1;
uniform mat4 _LayerColors0;  // a layer to a column; alpha is how much it is mottled like a meadow
uniform mat4 _LayerColors1;
uniform vec3 _TerrainOrigin;
uniform vec3 _TerrainSize;

varying vec3 vWorld;
varying vec3 vNormal;
varying vec3 vShadow;
varying float vDepth;

#ifdef VERTEX
void main() {
    ivec2 last = textureSize(_Heights, 0) - 1;
    float stride = aModel[0].x;
    ivec2 texel = min(ivec2(aInstance.zw + aPosition.xz * stride), last);
    vec2 across = vec2(texel) / vec2(last);
    vWorld = _TerrainOrigin + vec3(across.x, texelFetch(_Heights, texel, 0).r, across.y) * _TerrainSize;
    vWorld.y += aPosition.y * stride;  // the skirt that hides cracks between patches
    vNormal = texelFetch(_Normals, texel, 0).xyz * 2.0 - 1.0;
    vShadow = ShadowPoint(vWorld, vNormal);
    vDepth = EyeDepth(vWorld);
    gl_Position = _ViewProjection * vec4(vWorld, 1.0);
}
#else
// Raising the weights to a high power turns soft blends into painted edges.
vec4 Sharpen(vec4 weights, vec4 noise) {
    weights *= 0.8 + 0.4 * noise;
    weights *= weights;
    weights *= weights;
    weights *= weights;
    return weights * weights;
}

void main() {
    vec2 across = (vWorld.xz - _TerrainOrigin.xz) / _TerrainSize.xz;
    vec4 noise = GroundNoise(vWorld.xz);
    vec4 weights = Sharpen(textureLod(_Weights0, across, 0.0), noise.wwzz);
    vec4 ground = _LayerColors0 * weights;
    float total = dot(weights, vec4(1.0));
#ifdef HAS_Weights1
    weights = Sharpen(textureLod(_Weights1, across, 0.0), noise.wzwz);
    ground += _LayerColors1 * weights;
    total += dot(weights, vec4(1.0));
#endif
    ground /= max(total, 1e-20);
    vec3 color = mix(ground.rgb * (0.985 + 0.03 * noise.z), Meadow(ground.rgb, noise.x), ground.a);

    vec3 normal = normalize(vNormal);
    float lit = smoothstep(0.0, 0.3, dot(normal, _LightDirection)) * Sunlit(vShadow);
    WriteOpaque(color * LightAt(vWorld, normal, lit), normal, vDepth, 0.0, 1.0 / 3.0);
}
#endif
