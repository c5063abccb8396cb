// One triangle over the whole screen, behind everything else.

VARYING vec3 sight;

#ifdef VERTEX

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    sight = viewForward.xyz + viewRight.xyz * corner.x + viewUp.xyz * corner.y;
    gl_Position = vec4(corner, 1.0, 1.0);
}

#else

void main() {
    vec3 direction = normalize(sight);
    float height = max(direction.y, 0.0);
    float low = (1.0 - height) * (1.0 - height);
    vec3 sky = mix(zenith.rgb, haze.rgb, low * low);

    float offSun = 1.0 - dot(direction, towardsSun.xyz);
    sky += sunLight.rgb * (0.012 / (offSun + 0.014) + 2.0 * clamp((0.0008 - offSun) * 5000.0, 0.0, 1.0));

    // The clouds lie on a shallow dome, and are lit where the billow ahead is thinner.
    vec2 overhead = direction.xz / (height + 0.22) * 0.115 + eye.w / 1200.0;
    vec2 billows = textureLod(noise, overhead, 0.0).rg;
    float cover = clamp((billows.x - 0.8 + zenith.w * 0.5) * 9.0, 0.0, 1.0) * min(height * 9.0, 1.0);
    float lit = clamp(0.8 + (billows.x - billows.y) * 3.5, 0.0, 1.0);
    vec3 cloud = mix(mix(zenith.rgb, haze.rgb, 0.7), clouds.rgb, lit);
    pixel = vec4(mix(sky, cloud, cover * clouds.a), 1.0);
}

#endif
