// The planet from the camera: ground, snow, night, two layers of cloud with their shadows, the air and the poles' axis.
// Follows screen.glsl, ground.glsl and air.glsl.

uniform sampler2D airTable;

const vec3 sunColour = vec3(1, 0.97, 0.92);
const vec3 nightLight = vec3(0.015, 0.015, 0.02);

const vec3 northPoleColour = vec3(0.85, 0.12, 0.10);
const vec3 southPoleColour = vec3(0.15, 0.35, 0.90);
const float poleLength = 1.25 * planetRadius; // from the centre
const float poleWidth = 0.004;                // of the view's height

const vec2 skyTexel = 1 / vec2(2880, 1440);
const float lowCloudTowers = 1.5;

vec3 airAt(float column, float row) {
    return textureLod(airTable, (vec2(column, row) + 0.5) / tableSize, 0).rgb;
}

// The sun's light on a surface with this normal, at a point whose vertical is up.
vec3 daylight(vec3 normal, vec3 up, float sunlightColumn) {
    vec3 sun = sunClearance.xyz;
    float facing = dot(up, sun);
    return sunColour * airAt(sunlightColumn, sunlightRow(facing)) * max(dot(normal, sun), 0) *
           smoothstep(dawnBegins, dawnEnds, facing);
}

// To where a ray first crosses a sphere, from a point at the distance reach from the centre; far when it does not.
float shellDistance(vec3 from, vec3 ray, float reach, float radius) {
    float along = dot(ray, from);
    float clearance = (reach - radius) * (reach + radius);
    float discriminant = along * along - clearance;
    if (discriminant < 0 || (clearance > 0 && along >= 0))
        return far;
    return clearance > 0 ? clearance / (sqrt(discriminant) - along) : sqrt(discriminant) - along;
}

vec2 cloudTowardsSun(vec3 ground, float height) {
    vec3 sun = sunClearance.xyz;
    return cloudAt(placeOf(ground + sun * shellDistance(ground, sun, planetRadius, planetRadius + height)));
}

float shadowOver(vec3 up) {
    vec3 ground = up * planetRadius;
    return 1 - layers.z * saturate(cloudTowardsSun(ground, layers.x).x + 0.5 * cloudTowardsSun(ground, layers.y).y);
}

vec3 groundColour(vec3 up) {
    vec2 place = placeOf(up);
    vec3 light = daylight(tilted(up, place, layers.w), up, groundSunlightColumn) * shadowOver(up);
    return inSeason(textureLod(surface, place, 0).rgb, place, season) * (light + nightLight);
}

vec3 cloudColour(vec3 normal, vec3 up) {
    return cloudWhite * (daylight(normal, up, cloudSunlightColumn) + nightLight);
}

// The colour and the opacity. Low cloud towers where it thickens.
vec4 lowCloud(vec3 up) {
    vec2 place = placeOf(up);
    vec2 east = vec2(skyTexel.x, 0);
    vec2 north = vec2(0, -skyTexel.y);
    vec2 rise = vec2(cloudAt(place + east).x - cloudAt(place - east).x,
                     cloudAt(place + north).x - cloudAt(place - north).x);
    return vec4(cloudColour(leaning(up, rise * lowCloudTowers), up), cloudAt(place).x);
}

vec4 highCloud(vec3 up) {
    return vec4(cloudColour(up, up), cloudAt(placeOf(up)).y);
}

vec3 overCloud(vec3 colour, vec4 cloud) {
    return mix(colour, cloud.rgb, cloud.a);
}

// Lays both layers over the colour of what lies at the distance end, the farther one first.
vec3 underClouds(vec3 colour, vec3 eye, vec3 ray, float end) {
    float toLow = shellDistance(eye, ray, upReach.w, planetRadius + layers.x);
    float toHigh = shellDistance(eye, ray, upReach.w, planetRadius + layers.y);
    vec4 low = toLow < end ? lowCloud(normalize(eye + ray * toLow)) : vec4(0);
    vec4 high = toHigh < end ? highCloud(normalize(eye + ray * toHigh)) : vec4(0);
    return toHigh > toLow ? overCloud(overCloud(colour, high), low) : overCloud(overCloud(colour, low), high);
}

// The height along the axis at which a ray touches it outside the planet, before the distance end; 0 when it does not.
float poleLine(vec3 eye, vec3 ray, float end) {
    float across = 1 - ray.z * ray.z;
    float along = dot(ray, eye);
    float nearest = (ray.z * eye.z - along) / across;
    float height = (eye.z - ray.z * along) / across;
    bool touches = across >= 0.000001 && nearest > 0 && nearest < end && abs(height) >= planetRadius &&
                   abs(height) <= poleLength &&
                   distance(eye + ray * nearest, vec3(0, 0, height)) <= nearest * eastSpread.w * poleWidth;
    return touches ? height : 0;
}

// The cosine of the angle, on the screen, between a direction from its centre and the sun's. With the sun straight
// behind the camera or straight ahead, its direction across the screen rounds to nothing and any bearing looks the
// same: 0 then. Rounding may carry a quotient of tiny lengths past 1, which would read far beyond the table.
float bearingFromSun(vec2 offset) {
    vec2 sun = vec2(dot(sunClearance.xyz, eastSpread.xyz), dot(sunClearance.xyz, northAspect.xyz));
    float lengths = length(offset) * length(sun);
    return lengths > 0 ? clamp(dot(offset, sun) / lengths, -1, 1) : 0;
}

vec4 fragmentMain() {
    float reach = upReach.w;
    vec3 eye = upReach.xyz * reach;
    vec2 offset = screen * vec2(northAspect.w, 1) * eastSpread.w;
    float downward = inversesqrt(1 + dot(offset, offset));
    vec3 ray = (eastSpread.xyz * offset.x + northAspect.xyz * offset.y - upReach.xyz) * downward;

    float along = reach * downward;
    float nearestApproach = along * length(offset);
    float discriminant = along * along - sunClearance.w;
    bool meetsGround = discriminant >= 0;
    float toGround = meetsGround ? sunClearance.w / (along + sqrt(discriminant)) : far;

    float pole = poleLine(eye, ray, toGround);
    if (pole != 0)
        return vec4(pole > 0 ? northPoleColour : southPoleColour, 1);
    if (nearestApproach > planetRadius + max(airHeight, max(layers.x, layers.y)))
        return vec4(0, 0, 0, 1);

    vec3 colour = meetsGround ? groundColour(normalize(eye + ray * toGround)) : vec3(0);
    colour = underClouds(colour, eye, ray, toGround);

    float row = meetsGround ? groundRow(vec2(nearestApproach, sqrt(discriminant)))
                            : rimRow(nearestApproach - planetRadius);
    return vec4(colour * airAt(transmittanceColumn, row) + airAt(bearingColumn(bearingFromSun(offset)), row), 1);
}
