// Tufts on a grid that travels with the camera. Each takes its looks from its place in the world, so none moves
// when the grid does. With `positionBuffer` the grid is given; without, it is counted from the instance number.
// The mesh is a few tufts; the normals hold each one's place in the cell (x, z) and how far it may stray (y).
#include "include/lighting.glsl"
#include "include/ground.glsl"
#include "include/grass_ground.glsl"
#pragma state cull=off
#pragma variant positionBuffer

uniform vec3 targetPos;
uniform vec3 leadPos;
uniform vec3 _playerPos;
uniform float _Spacing;       // = 0.2
uniform float _gridSize;      // = 100
uniform float _CullFarStart;  // = 1000
uniform vec3 _BaseColor;      // = 0.62 0.85 0.55
uniform vec3 _TipColor;       // = 0.76 0.93 0.62

varying vec3 vColor;
varying vec3 vWorld;
varying vec3 vShadow;
varying float vDepth;

#ifdef VERTEX
layout(location = 9) in vec4 positionBuffer;

vec2 GridCell() {
#ifdef HAS_positionBuffer
    return floor((targetPos.xz + positionBuffer.xz) / _Spacing + 0.25);
#else
    int side = int(_gridSize);
    return round(leadPos.xz / _Spacing) + vec2(gl_InstanceID / side, gl_InstanceID % side) - float(side / 2);
#endif
}

void main() {
    vec2 cell = GridCell() + aNormal.xz;
    vec3 random = Hash3(mod(cell, 128.0) * 17.0);
    vec2 place = (cell + (random.xy - 0.5) * aNormal.y) * _Spacing;
    vec2 across = TerrainShare(place);
    vec3 root = vec3(place.x, GroundHeight(across), place.y);
    vec4 noise = GroundNoise(place);

    float size = GrassGrowth(across);
    size *= saturate(4.0 - 4.0 * distance(place, leadPos.xz) / (0.5 * _Spacing * _gridSize));
    size *= saturate(1.0 + 0.2 * (_CullFarStart - distance(root, _CameraPosition)));
    size *= (0.6 + 0.6 * random.z) * (0.45 + 1.1 * noise.z);

    // Tufts face the camera, lean in the breeze and part around the player's feet.
    vec2 right = normalize(vec2(_View[0][0], _View[2][0]) + (random.yx - 0.5) * 0.9);
    vec3 fromPlayer = root - _playerPos;
    vec2 lean = Breeze(root) * 0.2 + fromPlayer.xz * 5.0 * saturate(1.0 - length(fromPlayer) / 0.6);
    vec2 spread = right * aPosition.x + lean * aPosition.y;
    vWorld = root + vec3(spread.x, aPosition.y, spread.y) * size;

    vec3 ground = Meadow(_BaseColor, noise.x);
    vec3 tip = random.x < 0.55 ? ground * vec3(0.74, 0.88, 0.84) : Meadow(_TipColor, noise.x);
    vColor = mix(ground, tip, aUv.y);
    vShadow = ShadowPoint(root, vec3(0.0, 1.0, 0.0));
    vDepth = EyeDepth(vWorld);
    gl_Position = size > 0.05 ? _ViewProjection * vec4(vWorld, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
}
#else
void main() {
    vec3 up = vec3(0.0, 1.0, 0.0);
    WriteOpaque(Shaded(vColor, vWorld, up, Sunlit(vShadow)), up, vDepth, 0.0, 0.0);
}
#endif
