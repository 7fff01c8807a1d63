// The player's face, from its two baked pictures.
#include "include/face.glsl"

#if defined(FRAGMENT) && defined(PAINTED)
uniform sampler2D _FaceTex;
uniform sampler2D _EyeTex;

vec4 Face(vec2 uv) { return Read(_FaceTex, uv); }
vec4 Eyes(vec2 uv) { return Read(_EyeTex, uv); }
#endif
