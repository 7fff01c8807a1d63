// Pass 0 seeds the edge pixels, 1 (one axis) and 3 (both) spread the way to the nearest seed, 2 inks the picture.
// Pass 4 does it all at once, for a line of one pixel.
#include "include/edges.glsl"
#include "include/ink.glsl"
#pragma passes 5
#pragma variant _wiggleAnimate _gapCutoff _noiseStrength _invert

#ifdef FRAGMENT
// The field holds the way from each pixel to its seed. Zero, the cleared value, reads as very far.
uniform highp isampler2D _BlitSource;

ivec4 Encode(vec2 way) { return ivec4(clamp(way * 64.0 + 16384.5, 0.0, 32767.0), 0, 0); }
vec2 WayVia(vec2 jump) { return vec2(texture(_BlitSource, Beside(jump)).xy) / 64.0 - 256.0 + jump; }
vec2 Nearer(vec2 a, vec2 b) { return dot(a, a) <= dot(b, b) ? a : b; }

#if PASS == 0
out ivec4 outWay;

void main() {
    float depth;
    vec4 edges = Edges(vUv, depth);
    // The line itself lies on the border to the neighbours, which smooths its steps.
    vec2 towards = edges.yw - edges.xz;
    float count = dot(edges, vec4(1.0));
    outWay = count > 0.0 ? Encode(towards * (count > 1.0 ? 0.25 : 0.47)) : ivec4(0);
}
#elif PASS == 1
uniform vec2 _AxisWidth;
out ivec4 outWay;

void main() {
    vec2 jump = floor(_AxisWidth);
    outWay = Encode(Nearer(WayVia(vec2(0.0)), Nearer(WayVia(-jump), WayVia(jump))));
}
#elif PASS == 3
uniform float _StepWidth;
out ivec4 outWay;

void main() {
    vec2 way = vec2(-256.0);
    for (int i = 0; i < 9; ++i) way = Nearer(way, WayVia(vec2(i % 3 - 1, i / 3 - 1) * floor(_StepWidth)));
    outWay = Encode(way);
}
#else
uniform sampler2D _MainColor;
uniform sampler2D _WorldColor;
uniform sampler2D _NoiseTex;
// Its alpha says how far lines carry: 0.3 is all of _OutlineMod1, and a world of tiny things asks for less.
uniform vec4 _OutlineColor;  // = 0.62 0.46 0.58 0.3
uniform float _OutlineWidth;
// The metres at which lines are half way to their thinnest, and the thinnest as a share of the width.
uniform float _OutlineMod1;  // = 10
uniform float _OutlineMod2;  // = 1
uniform float _fogFactor;
uniform float _gapFreq1, _gapFreq2, _gapCutoff;
uniform float _wiggleFreq1, _wiggleFreq2, _wiggleStrength, _wiggleAnimate;
uniform float _noiseStrength;
uniform float _darkMode;  // = 1
uniform float _Fade;      // dims the whole world, to hide a jump from one place to another
out vec4 outColor;

// How many pixels aside the lines are looked for.
vec2 Wiggle(vec2 place) {
#ifdef HAS_wiggleAnimate
    vec2 wave = sin(place.yx * vec2(_wiggleFreq1, _wiggleFreq2) + _Time * _wiggleAnimate * 6.0);
    return round(wave * _wiggleStrength * _OutlineWidth);
#else
    return vec2(0.0);
#endif
}

float WidthAt(vec2 place, float depth) {
    float reach = _OutlineMod1 * _OutlineColor.a / 0.3;
    float width = _OutlineWidth * mix(_OutlineMod2, 1.0, reach / (reach + depth));
#ifdef HAS_noiseStrength
    width *= 1.0 + _noiseStrength * (textureLod(_NoiseTex, place, 0.0).z - 0.5);
#endif
    return width;
}

// `ink` is already weighed by what transparent things have left uncovered of the line, which is in the picture's
// alpha, and by how strongly the solid thing that it outlines is inked.
vec4 Inked(vec4 picture, vec3 line, float ink, vec2 place, float depth) {
    ink *= saturate(2.0 * _OutlineWidth) * sign(_OutlineColor.a) * saturate(1.0 - depth * _fogFactor * 0.005);
#ifdef HAS_gapCutoff
    ink *= step(_gapCutoff, textureLod(_NoiseTex, place * vec2(_gapFreq1, _gapFreq2), 0.0).w);
#endif
    line = mix(1.0 - 0.3 * (1.0 - line), line * _OutlineColor.rgb, _darkMode);
    vec3 color = mix(picture.rgb * mix(vec3(0.16, 0.14, 0.26), vec3(1.0), _darkMode), line, ink);
#ifdef HAS_invert
    color = 1.0 - color;
#endif
    return vec4(mix(color, vec3(0.23, 0.17, 0.25), saturate(_Fade)), 1.0);
}

void main() {
    vec2 place = gl_FragCoord.xy * _ScreenSize.w;
    vec2 shift = Wiggle(place);
    vec4 picture = texture(_MainColor, vUv);
#if PASS == 2
    vec2 way = WayVia(shift) - shift;
    vec2 seed = Beside(shift + floor(way + 0.5));
    float depth = texture(_CameraDepthTexture, seed).r;
    float ink = saturate(WidthAt(place, depth) + 0.5 - length(way));
    // Weighed where the line was found, so that both its halves come in together.
    vec4 world = texture(_WorldColor, seed);
    outColor = Inked(picture, world.rgb, ink * world.a, place, depth);
#else
    float depth;
    float sides = dot(Edges(Beside(shift), depth), vec4(1.0));
    // The ink of both halves of the line lands on this one.
    float ink = min(sides, 1.0) * saturate(1.6 * WidthAt(place, depth));
    outColor = Inked(picture, InkOf(picture.rgb), ink * picture.a, place, depth);
#endif
}
#endif
#endif
