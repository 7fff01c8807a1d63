// A pastel rainbow that flows down the hair.
#include "include/surface.glsl"
#include "include/twinkle.glsl"

void Paint(inout Surface s) {
    float along = s.local.y * 1.9 + 0.07 * sin(s.local.x * 16.0 + _Time * 1.3) + _Time * 0.22;
    vec3 rainbow = vec3(0.84, 0.78, 0.86) + 0.21 * cos(6.2832 * (along + vec3(0.0, 0.33, 0.62)));
    float star = Twinkles(vec2(atan(s.local.x, s.local.z) * 2.5, s.local.y * 10.0), 0.4);
    s.color = vec4(mix(saturate(rainbow) * mix(vec3(1.0), s.vertexColor.rgb, 0.5), vec3(1.0), star), _BaseColor.a);
    s.emission = rainbow * (0.04 + 0.25 * _Night) + star * 0.3;
}
