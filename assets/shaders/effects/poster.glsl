// A style for the simpler screen effects: few tones, and a line wherever the colour changes.
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform float _Strength;  // = 1
uniform float _ColorSens;
uniform vec4 _OutlineColor;
uniform float _invert;
out vec4 outColor;

void main() {
    vec3 color = Tap(vec2(0.0));
    float change = length(Tap(vec2(1.0, 0.0)) - color) + length(Tap(vec2(0.0, 1.0)) - color);
    color = mix(color, round(color * 6.0) / 6.0, _Strength);
    color = mix(color, _OutlineColor.rgb, saturate(change * _ColorSens));
    outColor = vec4(mix(color, 1.0 - color, _invert), 1.0);
}
#endif
