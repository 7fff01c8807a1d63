// Quick anti-aliasing: blurs along the edge that the four nearest pixels suggest. Green stands in for brightness.
#include "include/screen.glsl"

#ifdef FRAGMENT
vec3 BlurAlongEdge(float leastContrast, float relativeContrast, float sharpness) {
    vec4 corners = textureGather(_MainTex, vUv + 0.05 * _ScreenSize.zw, 1);  // clockwise from the top left
    float high = max(max(corners.x, corners.y), max(corners.z, corners.w));
    float low = min(min(corners.x, corners.y), min(corners.z, corners.w));
    vec2 along = vec2(dot(corners, vec4(-1.0, -1.0, 1.0, 1.0)), dot(corners, vec4(-1.0, 1.0, 1.0, -1.0)));
    along *= inversesqrt(dot(along, along) + 1e-8);
    float reach = clamp(1.0 / (sharpness * min(abs(along.x), abs(along.y)) + 0.01), 0.7, 1.0);
    along *= reach * step(max(leastContrast, high * relativeContrast * 0.5), high - low);
    return 0.5 * (Tap(along * 0.7) + Tap(along * -0.7));
}
#endif
