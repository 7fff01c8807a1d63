// Quick anti-aliasing: blurs along the edge that the four corners of the pixel suggest.
#include "include/screen.glsl"

#ifdef FRAGMENT
vec3 BlurAlongEdge(float leastContrast, float relativeContrast, float sharpness) {
    vec3 a = Tap(vec2(-0.5, -0.5)), b = Tap(vec2(0.5, -0.5)), c = Tap(vec2(-0.5, 0.5)), d = Tap(vec2(0.5, 0.5));
    vec4 lumas = vec4(Luma(a), Luma(b), Luma(c), Luma(d));
    float high = max(max(lumas.x, lumas.y), max(lumas.z, lumas.w));
    float low = min(min(lumas.x, lumas.y), min(lumas.z, lumas.w));
    vec2 along = vec2(dot(lumas, vec4(1.0, 1.0, -1.0, -1.0)), dot(lumas, vec4(-1.0, 1.0, -1.0, 1.0)));
    along *= inversesqrt(dot(along, along) + 1e-8);
    float reach = clamp(1.0 / (sharpness * min(abs(along.x), abs(along.y)) + 0.01), 0.5, 1.2);
    along *= reach * step(max(leastContrast, high * relativeContrast * 0.5), high - low);
    return 0.5 * (Tap(along * 0.6) + Tap(along * -0.6));
}
#endif
