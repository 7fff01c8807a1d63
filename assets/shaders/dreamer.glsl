// An animal as a window onto a night sky, which stays put behind it as it moves.
#include "include/surface.glsl"
#include "include/twinkle.glsl"

void Paint(inout Surface s) {
    vec3 ray = normalize(s.world - _CameraPosition);
    vec2 sky = vec2(atan(ray.x, ray.z), ray.y) * 42.0 + vec2(_Time * 0.25, 0.0);
    float mist = 0.5 + 0.5 * sin(sky.x * 0.55 + 1.6 * sin(sky.y * 0.6 + _Time * 0.5));
    vec3 night = mix(vec3(0.2, 0.2, 0.56), vec3(0.52, 0.33, 0.8), mist);
    float rim = saturate(1.0 + dot(s.normal, ray));
    night = mix(night, vec3(0.6, 0.85, 1.0), rim * rim * rim);
    float stars = max(Twinkles(sky, 0.6), Twinkles(sky * 2.3, 0.4));
    // What was darkest, the eyes, shines like the moon.
    float moon = 1.0 - smoothstep(0.2, 0.26, Luma(s.color.rgb));
    vec3 color = mix(night, vec3(1.0, 0.96, 0.72), max(stars, moon));
    s.color.rgb = color * 0.45;
    s.emission = color * 0.55;
}
