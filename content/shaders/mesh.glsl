// Meshes. Light and haze are worked out at the vertices, so that a pixel costs at most a picture and a shadow.
// A FACETED mesh takes each face's light from its last corner; its haze and the fading of its shadows still come
// from every corner, since they change along a face.

#ifdef FACETED
#define FACE flat
#else
#define FACE
#endif

#ifndef DEPTH
FACE VARYING vec4 shadedColor;
#endif
#ifdef SHADOWED
FACE VARYING vec3 sunColor;
VARYING vec3 shadowPoint;
#endif
#if defined(TEXTURED) || defined(DISSOLVING) || defined(FACETED)
VARYING vec3 addedColor;
#endif
#if defined(TEXTURED) || defined(DISSOLVING)
VARYING vec2 picturePoint;
#endif
#ifdef FACETED
VARYING vec2 fading;  // what the haze leaves of the surface, and the strength of the shadows
#endif

#ifdef VERTEX

layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 placement;  // the rows of the matrix
layout(location = 7) in vec4 tint;         // w: the repair glow's strength, or the opacity when unlit
layout(location = 8) in vec4 glow;         // w: how far it has dissolved
layout(location = 9) in vec4 mapping;      // the picture's offset and scale, and the repair glow's time

const vec3 RepairGreen = vec3(0.35, 1.3, 0.5);

void main() {
    vec3 point = position * placement;
#ifdef DEPTH
    gl_Position = worldToShadow * vec4(point, 1.0);
#else
    gl_Position = worldToClip * vec4(point, 1.0);
    float hazy = HazeAt(point);
#ifdef FACETED
    vec3 surface = color.rgb * tint.rgb;
#else
    vec3 surface = color.rgb * tint.rgb * (1.0 - hazy);
#endif
    vec3 added = glow.rgb * (1.0 - hazy);

#ifdef UNLIT
    shadedColor = vec4(surface, tint.a) * color.a;
    added += haze.rgb * hazy * shadedColor.a;
#else
    vec3 facing = normalize(vec4(normal, 0.0) * placement);
    float ripple = abs(fract(point.y * 0.3 + mapping.w * 0.12) * 2.0 - 1.0);
    added += RepairGreen * (tint.a * ripple * ripple) + haze.rgb * hazy;
#ifdef DISSOLVING
    surface = (surface * 0.12 + 0.1) * (1.0 - hazy);
#endif
    vec3 sun = surface * SunOn(facing);
    shadedColor = vec4(surface * AmbientOn(facing) + sun, glow.a);
#endif

#ifdef FACETED
    fading = vec2(1.0 - hazy, 0.0);
#endif
#if defined(SHADOWED) && defined(FACETED)
    sunColor = sun;
    fading.y = ShadowStrength(point);
    shadowPoint = ShadowPoint(point, facing);
#elif defined(SHADOWED)
    sunColor = sun * ShadowStrength(point);
    shadedColor.rgb -= sunColor;
    shadowPoint = ShadowPoint(point, facing);
#endif
#if defined(DISSOLVING)
    addedColor = added;
    picturePoint = (position.xz + position.y * vec2(0.7, -0.6)) * 0.11;
#elif defined(TEXTURED)
    addedColor = added;
    picturePoint = uv * mapping.z + mapping.xy;
#elif defined(FACETED)
    addedColor = added;
#else
    shadedColor.rgb += added;
#endif
#endif
}

#elif defined(DEPTH)

void main() {}

#else

const vec3 Ember = vec3(1.0, 0.42, 0.08);

#ifdef TEXTURED
// A surface seen at a low angle stretches each pixel's footprint on its picture, and a read at the detail of the
// footprint's long side blurs it. One finer level for each doubling of the stretch, up to four, keeps the ground as
// sharp as four anisotropic reads would, at the price of one read, which a software driver can afford.
float Sharpening(vec2 point) {
    vec2 size = vec2(textureSize(picture, 0));
    vec2 across = dFdx(point) * size;
    vec2 down = dFdy(point) * size;
    float longest = max(dot(across, across), dot(down, down));
    float shortest = max(min(dot(across, across), dot(down, down)), 1e-8);
    return -min(0.5 * log2(longest / shortest), 2.0);
}
#endif

void main() {
    pixel = shadedColor;
#if defined(SHADOWED) && defined(FACETED)
    pixel.rgb += sunColor * (fading.y * (texture(shadowMap, shadowPoint) - 1.0));
#elif defined(SHADOWED)
    pixel.rgb += sunColor * texture(shadowMap, shadowPoint);
#endif
#ifdef FACETED
    pixel.rgb *= fading.x;
#endif
#if defined(DISSOLVING)
    float left = texture(noise, picturePoint).r - shadedColor.a * shadedColor.a;
    if (left < 0.0)
        discard;
    pixel.rgb += Ember * max(1.0 - left * 14.0, 0.0) + addedColor;
#elif defined(TEXTURED)
    pixel = pixel * texture(picture, picturePoint, Sharpening(picturePoint)) + vec4(addedColor, 0.0);
#elif defined(FACETED)
    pixel.rgb += addedColor;
#endif
}

#endif
