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
uniform float _BasemapDistance;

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
float Greatest(vec4 v) { return max(max(v.x, v.y), max(v.z, v.w)); }

void main() {
    vec2 across = (vWorld.xz - _TerrainOrigin.xz) / _TerrainSize.xz;
    vec4 noise = GroundNoise(vWorld.xz);
    vec4 wobble = 0.6 + 0.8 * vec4(noise.z, noise.w, 1.0 - noise.w, 0.5);
    vec4 first = textureLod(_Weights0, across, 0.0) * wobble;
    vec4 second = vec4(0.0);
#ifdef HAS_Weights1
    second = textureLod(_Weights1, across, 0.0) * wobble.yxyz;
#endif
    // Only the layers that come close to the strongest show, which turns soft blends into painted edges.
    float least = Greatest(max(first, second)) * (1.0 - min(0.05 + 0.008 * vDepth, 0.6));
    first = max(first - least, 0.0);
    second = max(second - least, 0.0);
    vec4 ground = _LayerColors0 * first + _LayerColors1 * second;
    float total = dot(first + second, vec4(1.0));
    ground /= max(total, 1e-20);
    float worn = (smoothstep(0.6, 0.63, noise.w) - smoothstep(0.36, 0.33, noise.w)) * saturate(1.5 - vDepth / 40.0);
    float mottled = ground.a * saturate((_BasemapDistance - vDepth) / 20.0);
    vec3 color = mix(ground.rgb * (1.0 + worn * vec3(0.008, 0.018, 0.035)), Meadow(ground.rgb, noise.x), mottled);

    vec3 normal = normalize(vNormal);
    float lit = smoothstep(0.0, 0.3, dot(normal, _LightDirection)) * Sunlit(vShadow);
    WriteOpaque(Shaded(color, vWorld, normal, lit), normal, vDepth, 0.0, 1.0 / 3.0);
}
#endif
