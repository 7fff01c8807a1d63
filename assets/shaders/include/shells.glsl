// Shell grass: strands on a grid, drawn one slice of height at a time. A slice's `height` runs from 0 at the roots to 1
// at the tallest tips; each strand is a rounded point that thins to nothing at its own height.
#include "include/common.glsl"

struct Strand {
    bool inside;
    vec3 random;  // the strand's own, 0..1
};

// `place` is in strands; `growth` scales them all, from 0 (bare) to 1.
Strand StrandAt(vec2 place, float height, float growth) {
    vec2 cell = floor(place);
    Strand strand;
    strand.random = Hash3(mod(cell, 256.0) * 7.0 + 3.0);
    float tall = growth * (0.45 + 0.65 * strand.random.z);
    // Each leans its own way, more towards its tip.
    vec2 lean = (strand.random.yx - 0.5) * 0.9 * height * height;
    vec2 offset = fract(place) - 0.5 - (strand.random.xy - 0.5) * 0.5 - lean;
    float radius = 0.48 * (1.0 - height / max(tall, 1e-3));
    strand.inside = dot(offset, offset) < radius * abs(radius) && tall > 0.02;
    return strand;
}

// Darker and cooler at the roots, where the strands shade each other, and lighter at the tips.
vec3 StrandColor(vec3 green, vec3 tip, float height, Strand strand, float occlusion, float variety) {
    vec3 root = green * mix(vec3(1.0), vec3(0.84, 0.9, 0.9), occlusion);
    vec3 own = strand.random.x < variety ? mix(green, tip, 0.35) : tip;
    return mix(root, own, height);
}
