// A soft round shadow on whatever ground lies within a unit box, strongest at the height of the box's middle.
#include "include/mesh.glsl"
#pragma state blend=multiply cull=front ztest=always

uniform highp sampler2D _CameraDepthTexture;

varying vec4 vRay;  // from the camera, and its depth
flat varying vec4 vMiddle;  // and the box's width

#ifdef VERTEX
void main() {
    // Little of it lies above the feet.
    vec3 world = ToWorld(vec3(aPosition.x, min(aPosition.y, 0.15), aPosition.z));
    vRay = vec4(world - _CameraPosition, EyeDepth(world));
    vMiddle = vec4(ObjectOrigin() - _CameraPosition, aModel[0].x);
    gl_Position = _ViewProjection * vec4(world, 1.0);
}
#else
layout(location = 0) out vec4 outColor;

void main() {
    float depth = textureLod(_CameraDepthTexture, gl_FragCoord.xy * _ScreenSize.zw, 0.0).r;
    vec3 place = (vRay.xyz * depth / vRay.w - vMiddle.xyz) / vMiddle.w;
    // Legs and walls stay clear of it, but the edge of a paving stone does not.
    float level = max(smoothstep(0.7, 0.9, abs(normalize(cross(dFdx(place), dFdy(place))).y)), step(place.y, 0.05));
    float shade = smoothstep(0.5, 0.36, length(place.xz)) * level;
    shade *= smoothstep(0.15, 0.08, place.y) * smoothstep(-0.5, -0.1, place.y);
    outColor = vec4(mix(vec3(1.0), vec3(0.84, 0.79, 0.92), shade * (1.0 - 0.4 * _Night)), 1.0);
}
#endif
