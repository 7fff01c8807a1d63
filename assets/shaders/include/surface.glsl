// A lit, shadowed, outlined world shader. Include this and write `void Paint(inout Surface s)`.
// Define CUTOUT before the include if Paint may clear `s.visible`.
#include "include/lighting.glsl"
#pragma shadow
#pragma variant _MainTex _Wind _Cutoff TRANSPARENT _FaceViewer

struct Surface {
    vec4 color;  // starts as vertex colour x _MainTex x _BaseColor
    vec3 emission;
    float outline;
    bool visible;
    vec4 vertexColor;
    vec3 world;
    vec3 local;  // in the model's rest pose, so that patterns stay put on moving things
    vec3 normal;
    vec2 uv;
    vec2 own;  // the renderer's two values (`Renderer::instanceValues`)
};

uniform vec4 _BaseColor;   // = 1 1 1 1
uniform vec4 _MainTex_ST;  // = 1 1 0 0
uniform vec3 _Emission;
uniform vec4 _NightGlow;  // the colour taken on at night, and how fully
uniform float _Wind;      // metres of sway for each metre of height
uniform float _Cutoff;
uniform float _Outline;  // = 1
uniform float _Ink;      // = 1: how strongly the lines found on it are inked, as on a faded thing that comes back
uniform float _Opacity;  // = 1: a fade of the material, which a renderer's own colour leaves as it is
uniform float _Unlit;
uniform float _layer;  // where two garments meet, the higher layer is the one seen
uniform float _FaceViewer;  // on people: the share of the way that their light swings round towards the viewer
uniform sampler2D _MainTex;

#if !defined(SHADOW_PASS) || defined(CUTOUT) || defined(HAS_Cutoff)
#define PAINTED
varying vec4 vColor;
varying vec3 vWorld;
varying vec3 vLocal;
varying vec3 vNormal;
varying vec3 vShadow;
varying vec2 vUv;
varying float vDepth;
flat varying vec4 vInstance;
#endif

#ifdef VERTEX
void main() {
    vec3 world = ToWorld(aPosition);
#ifdef HAS_Wind
    float height = max(world.y - ObjectOrigin().y, 0.0);
    world.xz += Breeze(world) * _Wind * height;
    // Pushed aside, as a reed is by someone walking through it: each stem bends round an arc, aInstance.zw being the
    // way it bends and the radians that it turns through for each metre up it. It stays as long as it was.
    float curve = max(length(aInstance.zw), 1e-4);
    float turned = curve * height;
    world.xz += aInstance.zw / curve * ((1.0 - cos(turned)) / curve);
    world.y += sin(turned) / curve - height;
#endif
#ifndef SHADOW_PASS
    world += normalize(_CameraPosition - world) * _layer * 0.0004;
#endif
    gl_Position = _ViewProjection * vec4(world, 1.0);
#ifdef PAINTED
    vColor = aColor;
    vWorld = world;
    vLocal = aRestPosition;
    vNormal = NormalToWorld(aNormal);
    vShadow = ShadowPoint(world, vNormal);
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vDepth = EyeDepth(world);
    vInstance = aInstance;
#endif
}
#elif !defined(PAINTED)
void main() {}
#else
void Paint(inout Surface s);

void main() {
    Surface s = Surface(vColor * _BaseColor, _Emission, _Outline, true, vColor, vWorld, vLocal,
                        normalize(gl_FrontFacing ? vNormal : -vNormal), vUv, vInstance.zw);
#ifdef HAS_MainTex
    s.color *= texture(_MainTex, vUv);
#endif
    Paint(s);
#if defined(CUTOUT) || defined(HAS_Cutoff)
    if (!s.visible || s.color.a < _Cutoff) discard;
#endif
#ifndef SHADOW_PASS
#ifdef HAS_FaceViewer
    vec3 light = LightSwungToViewer(vWorld, _FaceViewer);
#else
    vec3 light = _LightDirection;
#endif
    float lit = Facing(s.normal, light) * max(Sunlit(vShadow), 1.0 - vInstance.y);
    vec3 color = mix(Shaded(s.color.rgb, vWorld, s.normal, lit), s.color.rgb, _Unlit);

    // Sunlit tops are a touch paler, and edges catch a soft rim of the light.
    float rim = saturate(1.0 - dot(s.normal, normalize(_CameraPosition - vWorld)) * 2.2);
    rim *= 1.0 - s.normal.y * s.normal.y * s.normal.y * s.normal.y;
    float top = smoothstep(0.78, 0.92, dot(s.normal, light));
    color += (_LitColor - color) * (lit * top * 0.09 + rim * (0.04 + 0.12 * lit)) * Luma(s.color.rgb);

    color = mix(color, _NightGlow.rgb, _NightGlow.a * Darkness()) + s.emission;
    WriteOpaque(color, s.normal, vDepth, vInstance.x, s.outline);
#ifdef HAS_TRANSPARENT
    outColor.a = s.color.a * _Opacity;
#else
    outColor.a = _Ink;
#endif
#endif
}
#endif
