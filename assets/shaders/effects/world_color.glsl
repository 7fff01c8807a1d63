// The ink that each pixel would lend to an outline: its own colour, darker and more saturated.
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainColor;
uniform vec3 _HSV;  // = 0 1 1
out vec4 outColor;

void main() {
    vec3 color = texture(_MainColor, vUv).rgb;
    color += _HSV.x * cross(vec3(0.577), color);
    float value = max(max(color.r, color.g), max(color.b, 0.01));
    outColor = vec4(mix(color, color * color / value, _HSV.y) * _HSV.z, 1.0);
}
#endif
