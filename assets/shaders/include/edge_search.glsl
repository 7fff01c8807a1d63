// Careful anti-aliasing: follows the edge to the ends of its step, and shifts the pixel by its place on that step.
#include "include/screen.glsl"

#ifdef FRAGMENT
vec3 SmoothSteps(int searchSteps) {
    vec4 around;
    float middle;
    CROSS(_MainTex, vUv, 1, around, middle)  // green stands in for brightness
    around -= middle;
    vec4 contrast = abs(around);
    bool level = contrast.z + contrast.w >= contrast.x + contrast.y;
    vec2 pair = level ? around.zw : around.xy;
    float rise = abs(pair.x) > abs(pair.y) ? pair.x : pair.y;
    vec2 across = (level ? vec2(0.0, 1.0) : vec2(1.0, 0.0)) * (abs(pair.x) > abs(pair.y) ? -1.0 : 1.0);
    vec2 along = abs(across.yx);
    float isEdge = step(0.07, abs(rise));

    // Each tap averages two pixels on each side of the edge.
    vec2 reach = vec2(-0.5);
    vec2 change = vec2(0.0);
    vec2 going = vec2(isEdge);
    for (int i = 0; i < searchSteps; ++i) {
        reach += (2.0 + float(i * i)) * going;
        vec2 found = vec2(Tap(across * 0.5 - along * reach.x).g, Tap(across * 0.5 + along * reach.y).g);
        change = mix(change, found - middle - 0.5 * rise, going);
        going *= step(abs(change), vec2(0.22 * abs(rise)));
        if (going.x + going.y == 0.0) break;
    }
    float nearEnd = reach.x < reach.y ? change.x : change.y;
    float shift = (0.5 - min(reach.x, reach.y) / max(reach.x + reach.y, 1.0)) * step(0.0, nearEnd * rise);
    float corner = 0.22 * saturate(min(max(contrast.x, contrast.y), max(contrast.z, contrast.w)) / (abs(rise) + 0.001));
    return Tap(across * max(shift, corner) * isEdge);
}
#endif
