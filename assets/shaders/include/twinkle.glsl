// A field of four-pointed stars, at most one in each unit square, that swell and fade in turn. 1 on a star.
float Twinkles(vec2 p, float size) {
    vec3 random = Hash3(floor(p) + 40.0);
    vec2 d = abs(fract(p) - 0.5 - (random.xy - 0.5) * 0.4);
    float reach = size * (0.55 + 0.45 * sin(_Time * (1.5 + 2.0 * random.x) + random.z * 40.0));
    return step(sqrt(d.x) + sqrt(d.y), sqrt(reach * random.z));
}
