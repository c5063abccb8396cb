// The developers' lines: plain colour, no light or haze, so that they stand out.

VARYING vec4 shade;

#ifdef VERTEX

layout(location = 0) in vec4 position;
layout(location = 1) in vec4 color;

void main() {
    gl_Position = worldToClip * position;
    shade = color;
}

#else

void main() {
    pixel = vec4(shade.rgb, 1.0);
}

#endif
