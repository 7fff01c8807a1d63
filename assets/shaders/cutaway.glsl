// The standard material, up to a height. Vertices without alpha hang on the walls of `_Room`, and go when those sink.
#define CUTOUT
#include "include/surface.glsl"

uniform float _CutHeight;  // = 10000
uniform vec4 _Room;        // its middle and half its size, in x and z
uniform float _Hung;       // 1 makes every vertex such a one

bool OnSunkenWall(vec3 world) {
    vec2 place = world.xz - _Room.xy;
    vec2 gap = _Room.zw - abs(place);
    vec2 cameraGap = _Room.zw - (_CameraPosition.xz - _Room.xy) * sign(place);
    return min(gap.x, gap.y) > -0.1 && ((gap.x < 0.3 && cameraGap.x < 0.4) || (gap.y < 0.3 && cameraGap.y < 0.4));
}

void Paint(inout Surface s) {
    s.visible = s.world.y < _CutHeight && (s.vertexColor.a - _Hung > 0.5 || !OnSunkenWall(s.world));
}
