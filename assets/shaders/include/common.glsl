// What the renderer sets for every camera.
uniform mat4 _View;
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec4 _ScreenSize;  // width, height, 1 / width, 1 / height of the target
uniform float _Time;       // seconds of game time

uniform vec3 _SunDirection;    // towards the sun, also when it has set
uniform vec3 _LightDirection;  // towards whichever of sun and moon gives the light
uniform vec3 _LitColor;
uniform vec3 _ShadeColor;
uniform vec3 _HazeColor;
uniform vec2 _HazeRange;  // start in metres, 1 / depth in metres
uniform float _Night;     // 0 by day, 1 at night

uniform sampler2D _Noise;  // four smooth, tiling noises

// The depth of pixels that show only sky.
const float kSkyDepth = 10000.0;

float saturate(float x) { return clamp(x, 0.0, 1.0); }
vec3 saturate(vec3 x) { return clamp(x, 0.0, 1.0); }
float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
// How dark the sky has grown: none until the sun is well down, so that dawn and dusk look like day.
float Darkness() { return saturate(_Night * 2.5 - 1.5); }

vec3 Hash3(vec2 p) {
    vec3 q = fract(p.xyx * vec3(0.1131, 0.1057, 0.0983));
    q += dot(q, q.yxz + 31.73);
    return fract((q.xxy + q.yzz) * q.zyx);
}

float EyeDepth(vec3 world) { return (_View * vec4(world, 1.0)).z; }

float Haze(float depth) {
    float x = max(depth - _HazeRange.x, 0.0) * _HazeRange.y;
    return 0.92 * x / (1.0 + x);
}
