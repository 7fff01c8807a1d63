// Two colours that meet along one axis of the model at rest.
#include "include/surface.glsl"

uniform vec4 _1st_ShadeColor;  // = 1 1 1 1
uniform vec3 _Gradient_Centre;
uniform float _Gradient_Scale;  // = 1
uniform float _Gradient_Offset;
uniform float _Gradient_Axis;  // = 1

void Paint(inout Surface s) {
    vec3 place = s.local - _Gradient_Centre;
    float along = _Gradient_Axis < 0.5 ? place.x : _Gradient_Axis < 1.5 ? place.y : place.z;
    float second = smoothstep(0.0, 1.0, 0.5 - along * _Gradient_Scale + _Gradient_Offset);
    s.color.rgb = s.vertexColor.rgb * mix(_BaseColor.rgb, _1st_ShadeColor.rgb, second);
#ifdef HAS_MainTex
    s.color.rgb *= texture(_MainTex, s.uv).rgb;
#endif
}
