// Hair of golden fire, with tongues of rose that lick upwards.
#include "include/surface.glsl"

void Paint(inout Surface s) {
    float around = atan(s.local.x, s.local.z);
    float tongues = 0.05 * abs(sin(around * 6.0 + _Time * 2.0)) + 0.025 * sin(around * 13.0 - _Time * 5.0);
    float height = s.local.y + tongues;
    vec3 fire = mix(vec3(1.0, 0.42, 0.62), vec3(1.0, 0.66, 0.3), smoothstep(1.17, 1.19, height));
    fire = mix(fire, vec3(1.0, 0.87, 0.35), smoothstep(1.29, 1.31, height));
    fire = mix(fire, vec3(1.0, 0.98, 0.8), smoothstep(1.42, 1.44, height));
    s.color = vec4(fire, _BaseColor.a);
    s.emission = fire * (0.07 + 0.03 * sin(_Time * 4.0) + 0.35 * _Night);
}
