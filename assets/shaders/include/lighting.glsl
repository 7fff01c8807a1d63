// Two-tone light, shadows, lamps and haze, and the three outputs of every opaque shader.
#include "include/mesh.glsl"
#pragma variant SHADOWS SOFT_SHADOWS LAMPS

uniform mat4 _ShadowMatrix;
uniform vec2 _ShadowTexel;            // in map units, in metres
uniform float _MireloShadowStrength;  // = 1

#ifdef VERTEX
vec3 ShadowPoint(vec3 world, vec3 normal) {
    normal = dot(normal, _LightDirection) < -0.1 ? -normal : normal;  // the back of a two-sided face is the lit one
    return (_ShadowMatrix * vec4(world + normal * _ShadowTexel.y * 1.8, 1.0)).xyz;
}
#elif !defined(SHADOW_PASS)
uniform highp sampler2DShadow _ShadowMap;
uniform mat4 _LampPlaces;  // a lamp to a column: position, 1 / range squared
uniform mat4 _LampColors;

layout(location = 0) out vec4 outColor;
layout(location = 1) out vec4 outNormal;
layout(location = 2) out float outDepth;

float Sunlit(vec3 point) {
#ifdef HAS_SHADOWS
    vec3 reach = vec3(0.5, 0.5, 0.0) * _ShadowTexel.x;
    float lit = texture(_ShadowMap, point + reach) + texture(_ShadowMap, point - reach);
#ifdef HAS_SOFT_SHADOWS
    reach.x = -reach.x;
    lit = 0.5 * (lit + texture(_ShadowMap, point + reach) + texture(_ShadowMap, point - reach));
#endif
    vec2 fromMiddle = point.xy * 2.0 - 1.0;
    float inside = saturate((1.0 - dot(fromMiddle, fromMiddle)) * 5.0);
    return 1.0 - smoothstep(0.2, 1.8, 2.0 - lit) * inside * _MireloShadowStrength;
#else
    return 1.0;
#endif
}

float Facing(vec3 normal, vec3 light) { return smoothstep(0.04, 0.14, dot(normal, light)); }

// The light on a person swings that share of the way round towards the viewer, keeping its height: with the sun at
// their side, the step from light to shade ran straight down the middle of a face or a skirt, like a seam.
vec3 LightSwungToViewer(vec3 world, float share) {
    vec2 sun = _LightDirection.xz, view = normalize(_CameraPosition.xz - world.xz + vec2(1e-4, 0.0));
    float level = length(sun);
    vec2 between = mix(sun / max(level, 1e-4), view, share);
    float across = length(between);
    between = across > 1e-3 ? between / across : view;
    return vec3(between.x * level, _LightDirection.y, between.y * level);
}

vec3 Shaded(vec3 color, vec3 world, vec3 normal, float lit) {
    // Colours deepen in shade, or green under lilac would turn grey.
    color *= 1.0 - 0.2 * (1.0 - lit) * (max(max(color.r, color.g), color.b) - color) * vec3(2.6, 0.8, 0.5);
    // A little sky from above keeps the form of things that stand wholly in shade.
    vec3 light = mix(_ShadeColor * (1.01 + 0.05 * normal.y + 0.025 * normal.x), _LitColor, lit);
#ifdef HAS_LAMPS
    vec3 lamps = vec3(0.0);
    for (int i = 0; i < 4; ++i) {
        vec3 toLamp = _LampPlaces[i].xyz - world;
        float reach = saturate(1.0 - dot(toLamp, toLamp) * _LampPlaces[i].w);
        lamps += _LampColors[i].rgb * reach * reach * saturate(0.6 + dot(normal, toLamp));
    }
    float glow = max(max(lamps.r, lamps.g), max(lamps.b, 1e-4));
    light = mix(light, mix(vec3(1.0), lamps / glow, 0.3 + 0.45 * _Night), min(glow, 0.85));
#endif
    return color * light;
}

// `outline`: 0 none, 1/3 only against what lies far behind, 2/3 the silhouette, 1 creases too.
void WriteOpaque(vec3 color, vec3 normal, float depth, float id, float outline) {
    outColor = vec4(mix(color, _HazeColor, Haze(depth)), 1.0);
    outNormal = vec4((mat3(_View) * normal).xy * 0.5 + 0.5, id, outline);
    outDepth = depth;
}
#endif
