// Clear at the shore and deeper in colour further out, with a line of foam and drifting glints.
#include "include/lighting.glsl"
#pragma state blend=alpha cull=off

uniform vec4 _ShallowColor;  // = 0.62 0.92 0.9 0.6
uniform vec4 _DeepColor;     // = 0.42 0.72 0.95 0.94
uniform float _DeepAt;       // = 1.6
uniform vec2 _Flow;          // = 0.06 0.04
uniform highp sampler2D _CameraDepthTexture;

varying vec3 vWorld;
varying vec3 vShadow;
varying float vDepth;

#ifdef VERTEX
void main() {
    vWorld = ToWorld(aPosition);
    vShadow = ShadowPoint(vWorld, vec3(0.0, 1.0, 0.0));
    vDepth = EyeDepth(vWorld);
    gl_Position = _ViewProjection * vec4(vWorld, 1.0);
}
#else
void main() {
    float behind = textureLod(_CameraDepthTexture, gl_FragCoord.xy * _ScreenSize.zw, 0.0).r;
    float depth = max(behind / vDepth - 1.0, 0.0) * abs(_CameraPosition.y - vWorld.y);
    vec2 place = vWorld.xz - _Flow * _Time;
    float ripple = textureLod(_Noise, place * 0.11, 0.0).z;
    float swell = textureLod(_Noise, (place + _Time * vec2(0.13, -0.09)) * 0.047, 0.0).z;

    vec4 water = mix(_ShallowColor, _DeepColor, saturate(depth / _DeepAt));
    float near = saturate(1.0 - vDepth / 70.0);
    float glints = smoothstep(0.022, 0.008, abs(ripple - swell)) * smoothstep(0.45, 0.6, ripple) * near;
    float foam = smoothstep(0.02, 0.0, depth - 0.02 - 0.12 * swell - 0.015 * sin(_Time * 1.3));
    water = mix(water, vec4(1.0, 1.0, 1.0, 0.95), max(foam, glints * 0.7));

    vec3 color = Shaded(water.rgb, vWorld, vec3(0.0, 1.0, 0.0), 0.6 + 0.4 * Sunlit(vShadow));
    float grazing = 1.0 - abs(normalize(_CameraPosition - vWorld).y);
    color = mix(color, _HazeColor, max(Haze(vDepth), 0.25 * grazing * grazing * grazing));
    outColor = vec4(color, water.a);
}
#endif
