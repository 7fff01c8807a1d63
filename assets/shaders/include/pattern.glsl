// A motif in `_BaseColor`, repeated over `_1st_ShadeColor`. Include it after surface.glsl.
#ifdef FRAGMENT
uniform sampler2D _1st_ShadeMap;
uniform vec4 _1st_ShadeColor;  // = 1 1 1 1
uniform float _GridSize;       // = 20
uniform float _Spacing;        // = 1
uniform float _Rotation;       // of the whole pattern, in degrees
uniform float _SpinAmount;     // of each motif
uniform float _RotRand;
uniform float _ColRand;
uniform float _OffsetAlt;
uniform float _FlipAlt;
uniform float _IsWhite;
uniform vec4 _Pos;

mat2 Turning(float degrees) {
    float c = cos(radians(degrees)), s = sin(radians(degrees));
    return mat2(c, s, -s, c);
}

vec2 CellNoise(vec2 cell) {
    vec3 p = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yzx + 33.33);
    return fract((p.xx + p.yz) * p.zy);
}

// Grey has no hue to vary, so it takes on pastels instead.
vec3 VariedColor(float noise) {
    float turn = (noise - 0.5) * 6.283 * min(_ColRand, 1.0);
    vec3 color = _BaseColor.rgb, axis = vec3(0.57735);
    vec3 turned = color * cos(turn) + cross(axis, color) * sin(turn) + axis * dot(axis, color) * (1.0 - cos(turn));
    vec3 pastel = 0.8 + 0.2 * cos(6.283 * (noise + vec3(0.0, 0.333, 0.667)));
    return clamp(mix(turned, mix(color, pastel, min(_ColRand, 1.0)), _IsWhite), 0.0, 1.0);
}

// `place` is scaled by `_GridSize` to cells; `shift` is in cells.
vec3 Pattern(vec2 place, vec2 shift) {
    vec2 grid = Turning(_Rotation) * place * _GridSize - shift;
    vec2 across = dFdx(grid) * _Spacing, up = dFdy(grid) * _Spacing;
    grid.x += 0.5 * _OffsetAlt * mod(floor(grid.y + 0.5), 2.0);
    vec2 cell = floor(grid + 0.5), noise = CellNoise(cell + 71.0);
    vec2 inCell = (grid - cell) * _Spacing;
    inCell.x *= 1.0 - 2.0 * _FlipAlt * mod(cell.x, 2.0);
    vec2 uv = Turning(_SpinAmount + (noise.x * 2.0 - 1.0) * _RotRand) * inCell + 0.5;
    vec4 motif = textureGrad(_1st_ShadeMap, uv, across, up);
    motif *= step(max(abs(uv.x - 0.5), abs(uv.y - 0.5)), 0.5);
    return _1st_ShadeColor.rgb * (1.0 - motif.a) + VariedColor(noise.y) * min(motif.rgb, motif.a);
}

// For a room, whose `_Pos` is a tenth of a garment's.
vec3 RoomPattern(vec3 world, vec3 normal) {
    vec3 facing = abs(normal);
    return Pattern(0.1 * (facing.y > 0.7 ? world.xz : facing.x > facing.z ? world.zy : world.xy), _Pos.xy * 0.2);
}
#endif
