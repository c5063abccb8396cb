// Comes before every shader. Colours stay as an artist picks them, and light simply multiplies them.
precision highp float;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 pixel;
#endif

layout(std140) uniform ViewUniforms {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 shadowBall;  // the centre and radius within which there are shadows
    vec4 eye;         // w: seconds
    vec4 viewRight;   // these two reach the edge of the view at distance 1
    vec4 viewUp;
    vec4 viewForward;
    vec4 towardsSun;
    vec4 sunLight;
    vec4 skyLight;
    vec4 groundLight;
    vec4 haze;        // w: 1 / the distance at which it hides half
    vec4 zenith;      // w: cloud cover
    vec4 clouds;
};

uniform sampler2D picture;
uniform sampler2D noise;
uniform highp sampler2DShadow shadowMap;

float HazeAt(vec3 point) {
    float depth = distance(point, eye.xyz) * haze.w;
    return 1.0 - exp2(-depth * sqrt(depth));
}

vec3 AmbientOn(vec3 normal) {
    return mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5);
}

vec3 SunOn(vec3 normal) {
    return sunLight.rgb * max(dot(normal, towardsSun.xyz), 0.0);
}

// Looks a little above the surface, so that it does not shade itself.
vec3 ShadowPoint(vec3 point, vec3 normal) {
    vec3 lifted = point + (normal * 1.4 + towardsSun.xyz) * (shadowBall.w * 0.0016);
    return (worldToShadow * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
}

// Shadows fade out towards the edge of their ball.
float ShadowStrength(vec3 point) {
    return clamp((1.0 - distance(point, shadowBall.xyz) / shadowBall.w) * 6.0, 0.0, 1.0);
}
