// Shell grass on the terrain: the mesh is layers of cells around the origin, each corner's layer in aUv.x, laid on the
// ground at `targetPos`. The strands thin away with distance and where the ground is not grass, and bow down round the
// player's feet.
#include "include/lighting.glsl"
#include "include/ground.glsl"
#include "include/grass_ground.glsl"
#include "include/shells.glsl"

uniform vec3 targetPos;
uniform vec3 _playerPos;
uniform vec4 _Color;            // = 0.62 0.85 0.55 1
uniform vec4 _TipColor;         // = 0.8 0.93 0.62 1
uniform float _Layers;          // = 10
uniform float _layerSpacing;    // = 0.01  metres between layers
uniform float _PatternScale;    // = 1  strands per 2.5 cm
uniform float _Intensity;       // = 0.5  how many strands take another green
uniform float _Occlusion;       // = 0.9  how much the roots are shaded
uniform float _windScale;       // = 1  gusts per gust of the tufts
uniform float _windIntensity;   // = 0.02  metres of sway at the tips
uniform float _texFade1;        // = 17  metres at which the strands start to thin away
uniform float _texFade2;        // = 0.1  of their size lost for each metre further

const float kStrandsPerMetre = 34.0;

varying vec3 vWorld;
varying vec3 vShadow;
varying float vDepth;
varying float vGrowth;
flat varying float vHeight;

#ifdef VERTEX
void main() {
    vec2 place = targetPos.xz + aPosition.xz;
    vec2 across = TerrainShare(place);
    float layer = aUv.x + 1.0;
    vHeight = layer / _Layers;
    vec3 ground = vec3(place.x, GroundHeight(across), place.y);
    // Near the player's feet they lie flatter.
    float trodden = smoothstep(0.15, 0.6, distance(ground.xz, _playerPos.xz) + 2.0 * abs(ground.y - _playerPos.y));
    vWorld = ground + vec3(0.0, layer * _layerSpacing * mix(0.35, 1.0, trodden), 0.0);
    vWorld.xz += Breeze(vWorld * _windScale) * _windIntensity * vHeight * vHeight;
    vGrowth = GrassGrowth(across) * saturate(1.0 - (distance(ground, _CameraPosition) - _texFade1) * _texFade2);
    vShadow = ShadowPoint(vWorld, vec3(0.0, 1.0, 0.0));
    vDepth = EyeDepth(vWorld);
    gl_Position = vGrowth > 0.0 ? _ViewProjection * vec4(vWorld, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
}
#else
void main() {
    Strand strand = StrandAt(vWorld.xz * kStrandsPerMetre * _PatternScale, vHeight, vGrowth);
    if (!strand.inside) discard;
    vec3 green = Meadow(_Color.rgb, GroundNoise(vWorld.xz).x);
    vec3 color = StrandColor(green, _TipColor.rgb, vHeight, strand, _Occlusion, _Intensity);
    vec3 up = vec3(0.0, 1.0, 0.0);
    WriteOpaque(Shaded(color, vWorld, up, Sunlit(vShadow)), up, vDepth, 0.0, 0.0);
}
#endif
