// The standard material, up to a height, and a piece of furniture no higher than the walls it stands against or hangs
// on. Which walls those are is a mask of their slots in `_WallCuts`, four to a column: the renderer's first own value
// for a piece drawn by itself, and the vertices' alpha less one in a room's merged mesh, whose pieces share a renderer.
#define CUTOUT
#include "include/surface.glsl"

uniform float _CutHeight;  // = 10000
uniform mat4 _WallCuts;    // world heights of the walls' cuts

const float kNoCut = 10000.0;
const ivec4 kSlotBits = ivec4(1, 2, 4, 8);

float WallCut(int walls) {
    vec4 first = mix(_WallCuts[0], vec4(kNoCut), equal(ivec4(walls) & kSlotBits, ivec4(0)));
    vec4 second = mix(_WallCuts[1], vec4(kNoCut), equal(ivec4(walls >> 4) & kSlotBits, ivec4(0)));
    vec4 lowest = min(first, second);
    return min(min(lowest.x, lowest.y), min(lowest.z, lowest.w));
}

void Paint(inout Surface s) {
    int walls = int(s.own.x + s.vertexColor.a - 0.5);
    // The mark is not a see-through share.
    s.color.a /= max(s.vertexColor.a, 1.0);
    s.visible = s.world.y < min(_CutHeight, WallCut(walls));
}
