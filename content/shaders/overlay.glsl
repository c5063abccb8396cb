// The interface, and the effects that a material can give it. Results are multiplied by their opacity.

uniform vec2 screen;
uniform vec4 values[3];
#define materialColor values[0]
#define waveColor values[1].rgb
#define waveScale values[1].w
#define intensity values[2].x
#define shineTime values[2].y
#define waveTime values[2].z

VARYING vec4 shade;
VARYING vec2 picturePoint;

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

#ifdef VERTEX

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

void main() {
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
#if defined(WAVE) || defined(BLUR) || defined(VIGNETTE)
    shade = color;
    picturePoint = position / screen;
#else
    shade = Premultiplied(color * materialColor);
    picturePoint = uv;
#endif
}

#elif defined(WAVE)

void main() {
    vec2 offset = (picturePoint - 0.5) * vec2(screen.x / screen.y, 1.0);
    float radius = length(offset);
    float turn = atan(offset.y, offset.x) * 12.0 + sin(radius * 22.0 - waveTime * 0.4) * waveScale * 9.0;
    float ray = smoothstep(-0.35, 0.35, sin(turn + waveTime * 0.1));
    vec3 light = waveColor * (0.12 + 0.3 * ray) * max(1.15 - radius, 0.0);
    pixel = (Premultiplied(materialColor) + vec4(light, 0.0)) * shade.a;
}

#elif defined(BLUR)

void main() {
    vec2 reach = min(intensity, 2.0) * vec2(5.0, 2.0) / screen.y;
    vec2 aspect = vec2(screen.y / screen.x, 1.0);
    vec2 first = reach * aspect;
    vec2 second = vec2(-reach.y, reach.x) * aspect;
    vec3 sum = textureLod(picture, picturePoint + first, 2.0).rgb + textureLod(picture, picturePoint - first, 2.0).rgb +
               textureLod(picture, picturePoint + second, 2.0).rgb + textureLod(picture, picturePoint - second, 2.0).rgb;
    float strength = min(intensity * 2.0, 1.0);
    pixel = vec4(sum * 0.25 * strength * materialColor.rgb, strength);
}

#elif defined(VIGNETTE)

void main() {
    vec2 offset = picturePoint * 2.0 - 1.0;
    pixel = Premultiplied(materialColor) * (1.0 - 1.0 / (1.0 + dot(offset, offset) * intensity));
}

#else

void main() {
    // The bias keeps a picture sharp until it is shown at half its size.
    pixel = texture(picture, picturePoint, -0.45) * shade;
#if defined(ADDITIVE)
    pixel.a = 0.0;
#elif defined(GREY)
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.3, 0.59, 0.11)));
#elif defined(SHINE)
    float offGleam = abs(picturePoint.x + picturePoint.y * 0.4 - (shineTime * 2.0 - 0.3));
    pixel.rgb += pixel.a * 0.55 * max(1.0 - offGleam * 7.0, 0.0);
#endif
}

#endif
