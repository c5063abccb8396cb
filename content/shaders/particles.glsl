// Colours come multiplied by their opacity, so one with no alpha left only adds light.

VARYING vec4 shade;
VARYING vec2 picturePoint;

#ifdef VERTEX

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

void main() {
    gl_Position = worldToClip * position;
    shade = vec4(mix(color.rgb, haze.rgb * color.a, HazeAt(position.xyz)), color.a);
    picturePoint = uv;
}

#else

void main() {
    pixel = texture(picture, picturePoint) * shade;
}

#endif
