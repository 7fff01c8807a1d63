// The face while it is being edited: the layers put together as `TextureCombine` bakes them.
#include "include/face.glsl"

#if defined(FRAGMENT) && defined(PAINTED)
uniform sampler2D _BaseTex, _TexBlush, _TexEyebrow, _TexEyelash, _TexEyeliner, _TexEyeshadow, _TexAcc, _TexFreckles;
uniform sampler2D _TexLips, _TexMouth, _TexEye1, _TexEye2, _TexEye3;
uniform vec4 _ColorBlush, _ColorEyebrow, _ColorEyeliner, _ColorEyeshadow, _ColorAcc, _ColorFreckles, _ColorLips;
uniform vec4 _ColorEye1, _ColorEye2;

// A missing layer arrives as one white texel.
vec4 Layer(sampler2D picture, vec2 uv) { return textureSize(picture, 0).x > 1 ? Read(picture, uv) : vec4(0.0); }

vec4 Over(vec4 below, vec4 layer) { return mix(below, vec4(layer.rgb, 1.0), layer.a); }
vec4 Over(vec4 below, vec4 mask, vec4 color) { return Over(below, vec4(color.rgb * (1.0 - mask.r), mask.a)); }

vec4 Face(vec2 uv) {
    vec4 base = Layer(_BaseTex, uv), lash = Layer(_TexEyelash, uv);
    vec4 face = Over(Over(vec4(_BaseColor.rgb, 1.0), base), base);
    face = Over(face, Layer(_TexBlush, uv), _ColorBlush);
    face = Over(face, Layer(_TexEyebrow, uv), _ColorEyebrow);
    face = vec4(mix(face.rgb, _ColorEyelash.rgb * lash.r, lash.r), face.a - lash.g * lash.a);
    face = Over(face, Layer(_TexEyeliner, uv), _ColorEyeliner);
    face = Over(face, Layer(_TexEyeshadow, uv), _ColorEyeshadow);
    face = Over(face, Layer(_TexAcc, uv), _ColorAcc);
    face = Over(face, Layer(_TexFreckles, uv), _ColorFreckles);
    face = Over(face, Layer(_TexLips, uv), _ColorLips);
    return Over(face, Layer(_TexMouth, uv));
}

vec4 Eyes(vec2 uv) {
    vec4 eyes = Over(vec4(0.0), Layer(_TexEye1, uv), _ColorEye1);
    eyes = Over(eyes, Layer(_TexEye2, uv), _ColorEye2);
    return Over(eyes, Layer(_TexEye3, uv));
}
#endif
