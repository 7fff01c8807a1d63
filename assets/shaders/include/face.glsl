// A painted face that blinks and smiles. Include this and write `vec4 Face(vec2 uv)`, whose alpha opens onto
// `vec4 Eyes(vec2 uv)`. Places are millimetres from the middle of the head, as in images/face/layers.svg.lua.
#include "include/surface.glsl"
#include "include/small_eyes.glsl"

#if defined(FRAGMENT) && defined(PAINTED)
uniform vec3 _Lids;   // how shut the left and the right eye are, and how happily
uniform vec3 _Mouth;  // how open, how wide, how sad
uniform vec4 _ColorEyelash;
uniform vec4 _EyeGlow;  // the light that the eyes shine with, and how fully

const vec3 kLip = vec3(0.29, 0.07, 0.15);

// The picture is squeezed in places, which must not blur it.
mat2 faceSlopes;
vec4 Read(sampler2D picture, vec2 uv) { return textureGrad(picture, uv, faceSlopes[0], faceSlopes[1]); }

vec4 Face(vec2 uv);
vec4 Eyes(vec2 uv);

vec2 FaceUv(vec2 p) { return 0.5 + p / 480.0; }

float Inside(float millimetres, float pixel) { return saturate(0.5 - millimetres / pixel); }

// Below 1 over an eye and its lashes.
float FromEye(vec2 p) {
    vec2 d = (vec2(abs(p.x), p.y) - vec2(106.0, -27.0)) / vec2(88.0, 72.0);
    d *= d;
    return sqrt(length(d));
}

float ShutLid(vec2 p, float pixel) {
    float across = (abs(p.x) - 98.0) / 54.0, bend = across * across;
    float middle = mix(-60.0 + 18.0 * bend, -22.0 - 28.0 * bend, _Lids.z);
    return Inside(abs(p.y - middle) - 6.5 * sqrt(max(1.0 - bend * bend, 0.0)), pixel) * step(bend, 1.0);
}

float Frown(vec2 p, float pixel) {
    float x = clamp(p.x, -17.0, 17.0);
    return Inside(distance(p, vec2(x, -108.0 - 0.028 * x * x)) - 2.6, pixel);
}

vec3 OpenMouth(vec3 color, vec2 p, float pixel) {
    vec2 size = vec2(mix(15.0, 30.0, _Mouth.y), 28.0 * _Mouth.x + 1.0);
    vec2 d = p - vec2(0.0, mix(-112.0, -102.0, _Mouth.y));
    size.y *= mix(0.6, d.y > 0.0 ? 0.12 : 1.0, _Mouth.y);
    float tongue = Inside(length(d + vec2(0.0, size.y + 5.0)) - 16.0, pixel) * step(d.y, 0.0);
    vec3 inside = mix(kLip, vec3(1.0, 0.56, 0.6), tongue * step(length(d / size), 0.88));
    return mix(color, inside, Inside((length(d / size) - 1.0) * min(size.x, size.y), pixel));
}

void Paint(inout Surface s) {
    vec2 p = vec2(-s.local.x, s.local.y - 1.19) * 1000.0;
    float pixel = MillimetresPerPixel(p);
    float shut = p.x > 0.0 ? _Lids.x : _Lids.y;

    // The lids squeeze the picture of the eye towards the line that they shut on.
    vec2 q = p;
    bool overEye = FromEye(p) < 1.0;
    if (overEye) q.y = -56.0 + (p.y + 56.0) / max(1.0 - shut, 0.05);

    faceSlopes = mat2(dFdx(FaceUv(p)), dFdy(FaceUv(p))) * 0.7;
    vec4 face = Face(FaceUv(q));
    vec4 eyes = Eyes(FaceUv(p));
    vec3 eye = mix(vec3(1.0), eyes.rgb / max(eyes.a, 0.004), eyes.a);
    // A few pixels tall, the lid's shadow and the dark lashes would read as a half-shut eye: the shadow goes and
    // a glint at least a pixel wide stays, up by the nose side of the pupil as the shines are drawn.
    float fewPixels = FewPixels(pixel);
    eye *= LidShadow(Face(FaceUv(q + vec2(0.0, 11.0))).a, pixel);
    vec2 glint = vec2(p.x > 0.0 ? 81.0 : -109.0, -17.0);
    eye = mix(eye, vec3(1.0), fewPixels * Inside(distance(p, glint) - max(kGlintMillimetres, pixel), pixel));
    vec2 fromPupil = abs(vec2(abs(p.x), p.y) - vec2(98.0, -34.0));
    float star = step(sqrt(fromPupil.x) + sqrt(fromPupil.y * 0.8), 6.2 + 0.4 * sin(_Time * 5.0));
    eye = mix(eye, mix(sqrt(_EyeGlow.rgb), vec3(1.0), star), _EyeGlow.a * eyes.a);
    vec3 color = mix(eye, face.rgb, face.a);

    float lid = smoothstep(0.7, 0.8, shut);
    float bare = overEye ? max(smoothstep(0.94, 1.0, FromEye(q)), lid)
                         : 1.0 - smoothstep(1.0, 1.14, FromEye(p)) - step(0.0, p.y);
    color = mix(color, _BaseColor.rgb, saturate(bare) * saturate(shut * 8.0));
    color = mix(color, _ColorEyelash.rgb, ShutLid(p, pixel) * lid);
    // An expression draws a mouth of its own over the chosen one.
    bool overMouth = length((p - vec2(0.0, -114.0)) / vec2(46.0, 28.0)) < 1.0;
    if (overMouth && _Mouth.z > 0.5) color = mix(_BaseColor.rgb, kLip, Frown(p, pixel));
    if (overMouth && _Mouth.x > 0.25) color = OpenMouth(_BaseColor.rgb, p, pixel);
    s.emission += eye * (_EyeGlow.a * (1.0 - face.a) * (1.0 - lid) * step(0.03, s.local.z) * (0.15 + 0.5 * _Night));
    s.color = vec4(s.local.z > 0.03 ? color : _BaseColor.rgb, _BaseColor.a);
}
#endif
