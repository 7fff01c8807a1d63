// The standard material.
#include "include/surface.glsl"

void Paint(inout Surface s) {}
