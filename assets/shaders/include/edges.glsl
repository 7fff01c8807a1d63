// Finds the pixels that an outline runs through.
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform highp sampler2D _CameraDepthTexture;
uniform sampler2D _CameraDepthNormalsTexture;
uniform float _DepthSensitivity;    // = 1
uniform float _NormalsSensitivity;  // = 1
uniform float _Mod1;                // = 25
uniform float _Mod2;                // = 0.012

vec4 EdgeData(vec2 at, float x, float y) {
    return texture(_CameraDepthNormalsTexture, at + vec2(x, y) * _ScreenSize.zw);
}

// For the neighbours to the left, right, below and above: 1 where a line parts this pixel from that one.
// _Mod1 is the distance at which creases are lost, _Mod2 the smallest step in depth, as a share of the distance.
vec4 Edges(vec2 at, out float depth) {
    vec4 depths;
    CROSS(_CameraDepthTexture, at, 0, depths, depth)
    vec4 data = EdgeData(at, 0.0, 0.0);
    vec4 a = EdgeData(at, -1.0, 0.0), b = EdgeData(at, 1.0, 0.0);
    vec4 c = EdgeData(at, 0.0, -1.0), d = EdgeData(at, 0.0, 1.0);
    vec4 kinds = vec4(a.w, b.w, c.w, d.w);

    // The reciprocal of depth is linear across a flat face, however steeply it is seen.
    vec4 behind = 1.0 - depth / depths;
    float least = (data.w < 0.5 ? 0.2 : data.w < 0.9 ? 3.0 * _Mod2 : _Mod2) / _DepthSensitivity;
    vec4 drop = min(behind, behind + behind.yxwz);
    vec4 edges = step(least, drop);

    // Where two objects touch, the one on the ground or the nearer draws the line. Grass parts nothing.
    vec4 other = step(0.0005, abs(vec4(a.z, b.z, c.z, d.z) - data.z));
    vec4 mine = max(step(0.0, behind), step(kinds, vec4(0.5)) * step(-0.01, behind));
    edges = max(edges, other * mine * step(0.1, kinds) * step(0.5, data.w));

    vec4 x = vec4(a.x, b.x, c.x, d.x) - data.x, y = vec4(a.y, b.y, c.y, d.y) - data.y;
    float fold = (0.085 + 0.5 * depth * depth / (_Mod1 * _Mod1)) / _NormalsSensitivity;
    vec4 turn = x * x + y * y;
    vec4 creased = step(0.9, min(kinds, data.w));
    vec4 creases = step(fold, turn) * creased * step(abs(behind), vec4(least));
    // The side of a thin ledge covers a pixel only here and there. Between, the step itself carries the line on.
    vec4 level = step(turn + turn.yxwz, vec4(0.00001)) * step(length(data.xy - 0.5), 0.47);
    edges = max(edges, step(0.12 * least + 0.0001 * depth, drop) * level * creased);
    // What is a single pixel across would be all ink.
    edges *= 1.0 - max(edges.x * edges.y, edges.z * edges.w);
    return max(edges, creases * vec4(0.0, 1.0, 0.0, 1.0)) * step(0.1, data.w);
}
#endif
