// Shows the scene's depth, near things dark.
#include "include/screen.glsl"

#ifdef FRAGMENT
uniform highp sampler2D _CameraDepthTexture;
out vec4 outColor;

void main() {
    float depth = textureLod(_CameraDepthTexture, vUv, 0.0).r;
    outColor = vec4(vec3(depth / (depth + 10.0)), 1.0);
}
#endif
