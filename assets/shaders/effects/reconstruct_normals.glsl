// Rebuilds view-space normals from the scene's depth.
#pragma kernel CSMain

layout(local_size_x = 8, local_size_y = 8) in;
layout(rgba8, binding = 0) writeonly uniform highp image2D Destination;
uniform highp sampler2D _CameraDepthTexture;

float DepthAt(ivec2 pixel) {
    return texelFetch(_CameraDepthTexture, min(pixel, textureSize(_CameraDepthTexture, 0) - 1), 0).r;
}

void CSMain() {
    ivec2 pixel = ivec2(gl_GlobalInvocationID.xy);
    ivec2 size = imageSize(Destination);
    if (any(greaterThanEqual(pixel, size))) return;
    float depth = DepthAt(pixel);
    vec2 slope = vec2(DepthAt(pixel + ivec2(1, 0)), DepthAt(pixel + ivec2(0, 1))) - depth;
    vec3 normal = normalize(vec3(slope, -depth / float(size.y)));
    imageStore(Destination, pixel, vec4(normal * 0.5 + 0.5, 1.0));
}
