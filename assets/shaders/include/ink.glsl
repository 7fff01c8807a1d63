uniform vec3 _HSV;  // = 0 1 1

// The ink that a colour lends to an outline: itself, darker and more saturated.
vec3 InkOf(vec3 color) {
    color += _HSV.x * cross(vec3(0.577), color);
    float value = max(max(color.r, color.g), max(color.b, 0.01));
    return mix(color, color * color / value, _HSV.y) * _HSV.z;
}
