// Two triangles for each layer of each cell, with fewer layers away from the middle. A cell is split as the terrain's
// are, from (x + 1, z) to (x, z + 1), so that its layers lie level with the ground.
#pragma kernel CSMain

layout(local_size_x = 8, local_size_y = 8) in;
layout(std430, binding = 0) buffer Gathered {
    uint count;
    float tris[];
};
uniform int size, Layers, minLayers;
uniform float layerFade;
uniform vec2 Extent;

void Append(vec2 a, vec2 b, vec2 c, int layer) {
    float tri[10] = float[](a.x, 0.0, a.y, b.x, 0.0, b.y, c.x, 0.0, c.y, float(layer));
    uint first = atomicAdd(count, 10u);
    for (uint i = 0u; i < 10u; ++i) tris[first + i] = tri[i];
}

void CSMain() {
    vec2 cell = vec2(gl_GlobalInvocationID.xy) - 0.5 * float(size);
    int layers = min(max(Layers - int(length(cell + 0.5) * layerFade), minLayers), Layers);
    vec2 low = cell * Extent, high = low + Extent;
    vec2 across = vec2(high.x, low.y), along = vec2(low.x, high.y);
    for (int layer = layers - 1; layer >= 0; --layer) {
        Append(low, along, across, layer);
        Append(across, along, high, layer);
    }
}
