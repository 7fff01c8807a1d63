// What keeps an eye only a few pixels tall looking open and awake, for every face: the painted one and the one made of
// patches. Places are millimetres, as the faces measure them.

// Millimetres a pixel covers where an eye is only a few pixels tall, and the glint that keeps it looking open there.
const vec2 kFewPixelsEye = vec2(6.0, 12.0);
const float kGlintMillimetres = 10.0;
// The lid's shadow over the top of the eye's white.
const vec3 kLidShade = vec3(0.84, 0.8, 0.93);

#ifdef FRAGMENT
// Millimetres that a pixel covers at `p`, a place in millimetres; never under half of one, to stay crisp up close.
float MillimetresPerPixel(vec2 p) { return max(length(fwidth(p)) * 0.7, 0.5); }
#endif

// From 0 on an eye drawn large to 1 on one a few pixels tall.
float FewPixels(float pixel) { return smoothstep(kFewPixelsEye.x, kFewPixelsEye.y, pixel); }

// The lid's shadow, as much as `share` of it: a few pixels tall, it and the dark lashes would read as a half-shut eye.
vec3 LidShadow(float share, float pixel) { return mix(vec3(1.0), kLidShade, share * (1.0 - FewPixels(pixel))); }
