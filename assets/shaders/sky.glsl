// Drawn last among the opaque things, wherever nothing else is.
#include "include/lighting.glsl"
#pragma state zwrite=off cull=off
#pragma variant STARS

uniform mat4 _InverseViewProjection;  // without the camera's translation
uniform vec3 _ZenithColor;
uniform vec3 _HorizonColor;
uniform vec3 _CloudColor;
uniform float _Scatter;    // = 0.09
uniform float _Exposure;   // = 3
uniform float _NoiseFreq1; // = 1.34
uniform float _NoiseAmp1;  // = -8.5

varying vec3 vRay;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vec4 ray = _InverseViewProjection * vec4(aPosition.xy, 0.0, 1.0);
    vRay = ray.xyz / ray.w;
}
#else
float Puffs(vec2 p, vec3 random) {
    float d = length(p - vec2(-0.02, 0.05)) - 0.135 - 0.03 * random.x;
    d = min(d, length(p - vec2(-0.19, 0.01)) - 0.085 - 0.035 * random.y);
    d = min(d, length(p - vec2(0.15, 0.02)) - 0.085 - 0.04 * random.z);
    d = min(d, length(vec2(max(abs(p.x) - 0.3, 0.0), p.y + 0.015)) - 0.055);
    return max(d, -0.07 - p.y);
}

// A ring of `count` places for a cloud; `turn` runs once round the horizon and `rise` up from it in the same unit.
vec3 CloudRing(vec3 sky, float turn, float rise, float count, float height, float drift, float fade) {
    float along = fract(turn + _Time * drift) * count;
    vec3 random = Hash3(vec2(floor(along) * 7.0, count));
    float size = (0.6 + 0.55 * random.y) * min(1.0 + (_NoiseAmp1 + 8.5) * 0.3, 1.15);
    vec2 p = vec2(fract(along) - 0.5, (rise - height * (0.6 + 0.8 * random.z)) * count) / size;
    float present = step(random.x, _NoiseFreq1 * 0.55);
    float cover = saturate(0.5 - Puffs(p, random) * size * _ScreenSize.y * 4.0 / count) * present;
    vec3 cloud = _CloudColor * mix(vec3(0.93, 0.9, 0.98), vec3(1.0), smoothstep(-0.04, 0.03, p.y));
    return mix(sky, cloud, cover * fade);
}

float Disc(vec3 ray, vec3 middle, float radius) { return saturate((radius - distance(ray, middle)) * 500.0); }

void main() {
    vec3 ray = normalize(vRay);
    float up = saturate(ray.y * 2.3);
    vec3 sky = mix(_HorizonColor, _ZenithColor, up * (2.0 - up));
    sky = mix(sky, _HazeColor, saturate(0.5 - ray.y * 25.0));

    float glow = saturate(dot(ray, _SunDirection) * 4.0 - 3.0);
    float sunUp = saturate(1.0 + _SunDirection.y * 5.0);
    sky += vec3(1.0, 0.8, 0.45) * glow * glow * glow * _Scatter * 2.5 * sunUp;
    sky = mix(sky, vec3(1.0, 0.98, 0.86), Disc(ray, _SunDirection, 0.05) * saturate(_Scatter * 12.0) * step(0.0, ray.y));

    float turn = atan(ray.x, ray.z) * 0.159155 + 0.5;
    float rise = ray.y * inversesqrt(1.001 - ray.y * ray.y) * 0.159155;
#ifdef HAS_STARS
    vec2 grid = vec2(turn, asin(ray.y) * 0.159155) * 170.0;
    vec3 star = Hash3(floor(grid));
    float twinkle = 0.75 + 0.25 * sin(_Time * 2.0 + star.x * 60.0);
    float shine = saturate((0.02 + 0.07 * star.z * star.z - length(fract(grid) - 0.15 - 0.7 * star.xy)) * 30.0);
    sky += vec3(1.0, 0.96, 0.85) * shine * twinkle * step(0.55, star.z) * saturate(ray.y * 7.0) * Darkness();
    float moon = Disc(ray, -_SunDirection, 0.055) * (1.0 - Disc(ray, normalize(vec3(0.025, 0.015, 0.0) - _SunDirection), 0.047));
    sky = mix(sky, vec3(1.0, 0.96, 0.8), moon * _Night * step(0.0, ray.y));
#endif
    sky = CloudRing(sky, turn, rise, 19.0, 0.016, 0.00012, 0.7);
    sky = CloudRing(sky, turn, rise, 11.0, 0.05, 0.0003, 0.95);

    float overcast = saturate(1.0 - _Exposure / 3.0);
    outColor = vec4(mix(sky, Luma(sky) * vec3(0.84, 0.85, 0.96), overcast), 1.0);
    outNormal = vec4(0.5, 0.5, 0.0, 0.0);
    outDepth = kSkyDepth;
}
#endif
