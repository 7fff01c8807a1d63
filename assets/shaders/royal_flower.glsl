// An animal in royal purple, embroidered with golden flowers. Its own markings show through as paler cloth.
#include "include/surface.glsl"

void Paint(inout Surface s) {
    float light = Luma(s.color.rgb);
    vec3 velvet = mix(vec3(0.68, 0.46, 0.88), vec3(0.92, 0.82, 1.0), smoothstep(0.6, 1.0, light));

    vec2 p = vec2(s.local.z * 11.0, atan(s.local.x, s.local.y - 0.2) * 1.5);
    p.x += 0.5 * floor(p.y);
    vec2 d = fract(p) - 0.5;
    float petals = step(length(d), 0.21 + 0.08 * cos(5.0 * atan(d.x, d.y))) * step(s.local.z, 0.1) * step(0.14, s.local.y);
    vec3 flower = length(d) < 0.07 ? vec3(1.0) : vec3(1.0, 0.84, 0.38);
    s.color.rgb = mix(s.color.rgb, mix(velvet, flower, petals), smoothstep(0.2, 0.26, light));
}
