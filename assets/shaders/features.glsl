// Eyes, brows and mouths made of patches on a person's head. A point's vertex alpha is the share of its colour on an
// eye only a few pixels tall that it keeps on a larger one: the lid's shadow and the lashes' depth, which would read
// as a heavy lid there, lift as the painted face's do.
#include "include/surface.glsl"
#include "include/small_eyes.glsl"

#if defined(FRAGMENT) && defined(PAINTED)
void Paint(inout Surface s) {
    float fewPixels = FewPixels(MillimetresPerPixel(s.local.xy * 1000.0));
    s.color = vec4(min(s.color.rgb / mix(1.0, max(s.vertexColor.a, 0.05), fewPixels), 1.0), _BaseColor.a);
}
#endif
