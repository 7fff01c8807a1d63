// A repeated motif. It follows the mesh's coordinates, which are in metres; with `_Mapping`, the walls and floors of the world.
#include "include/surface.glsl"
#include "include/pattern.glsl"
#pragma variant _Mapping

#ifdef FRAGMENT
void Paint(inout Surface s) {
#ifdef HAS_Mapping
    vec3 color = RoomPattern(s.world, s.normal);
#else
    vec3 color = Pattern(s.uv * 0.6, (_Pos.xy - 50.0) * 0.02);
#endif
    s.color.rgb = s.vertexColor.rgb * color;
#ifdef HAS_MainTex
    s.color.rgb *= texture(_MainTex, s.uv).rgb;
#endif
}
#endif
