// The ink that each pixel would lend to an outline.
#include "include/screen.glsl"
#include "include/ink.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainColor;
out vec4 outColor;

// Its alpha, how much of the line is to be inked there, goes with it.
void main() {
    vec4 picture = texture(_MainColor, vUv);
    outColor = vec4(InkOf(picture.rgb), picture.a);
}
#endif
