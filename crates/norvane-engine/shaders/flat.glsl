// The flat map: relief, snow and clouds, but no night. Follows screen.glsl and ground.glsl.

layout(std140) uniform Frame {
    vec4 size;   // width and height in pixels
    vec4 season; // see inSeason
    vec4 sun;    // towards the sun; the strength of the relief
    vec4 window; // the least u and v, the greatest u and v
};

vec3 normalOf(vec2 place) {
    float latitude = (0.5 - place.y) * pi;
    float longitude = (place.x - 0.5) * 2 * pi;
    return vec3(cos(latitude) * cos(longitude), cos(latitude) * sin(longitude), sin(latitude));
}

vec4 fragmentMain() {
    // The window keeps its true proportions, and fills the width or the height.
    vec2 span = window.zw - window.xy;
    float shape = 2 * span.x / span.y;
    float fit = min(size.x, size.y * shape);
    vec2 local = 0.5 + screen * size.xy * vec2(0.5, -0.5 * shape) / fit;
    if (local != clamp(local, 0.0, 1.0))
        return vec4(0, 0, 0, 1);

    vec2 place = window.xy + local * span;
    vec3 normal = normalOf(place);
    float shade = clamp(1 + 2 * dot(tilted(normal, place, sun.w) - normal, sun.xyz), 0.4, 1.6);
    vec3 ground = inSeason(textureLod(surface, place, 0).rgb * shade, place, season);
    vec2 cloud = cloudAt(place);
    return vec4(mix(mix(ground, cloudWhite, cloud.x), cloudWhite, cloud.y), 1);
}
