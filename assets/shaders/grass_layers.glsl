// One of a stack of grass layers over a flat mesh, between the heights `bottom` and `top` that the stack sets. The
// strands thin away towards the mesh's rim, round a hole in its middle and with distance, so that the stack ends softly
// on the ground below.
#include "include/lighting.glsl"
#include "include/ground.glsl"
#include "include/shells.glsl"

uniform float bottom;
uniform float top;
uniform vec4 _BaseColor;       // = 0.62 0.85 0.55 1
uniform vec4 _TipColor;        // = 0.8 0.93 0.62 1
uniform float _StrandsPerMetre;  // = 70
uniform float _Occlusion;      // = 0.9
uniform float _Variety;        // = 0.5  how many strands take another green
uniform float _FadeStart;      // = 6  metres from the camera at which the strands start to thin away
uniform float _FadeLength;     // = 4
uniform float _Hole;           // how far from the middle the strands begin, in the mesh's units

varying vec3 vWorld;
varying vec3 vShadow;
varying float vDepth;
varying vec2 vLocal;

#ifdef VERTEX
void main() {
    vWorld = ToWorld(aPosition);
    vLocal = aPosition.xz;
    vShadow = ShadowPoint(vWorld, vec3(0.0, 1.0, 0.0));
    vDepth = EyeDepth(vWorld);
    gl_Position = _ViewProjection * vec4(vWorld, 1.0);
}
#else
void main() {
    float height = saturate((vWorld.y - bottom) / max(top - bottom, 1e-4));
    float fromMiddle = length(vLocal);
    float growth = smoothstep(_Hole, _Hole * 1.3, fromMiddle) * saturate(6.0 * (0.5 - fromMiddle)) *
                   saturate(1.0 - (vDepth - _FadeStart) / _FadeLength);
    Strand strand = StrandAt(vWorld.xz * _StrandsPerMetre, height, growth);
    if (!strand.inside) discard;
    vec3 color = StrandColor(Meadow(_BaseColor.rgb, GroundNoise(vWorld.xz).x), _TipColor.rgb, height, strand,
                             _Occlusion, _Variety);
    vec3 up = vec3(0.0, 1.0, 0.0);
    WriteOpaque(Shaded(color, vWorld, up, Sunlit(vShadow)), up, vDepth, 0.0, 0.0);
}
#endif
