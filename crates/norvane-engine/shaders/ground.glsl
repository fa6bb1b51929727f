// The world's layers, as the globe and the flat map both read them. A place is (u, v) on the equirectangular map; a
// normal is a unit vector with x towards 0° 0°, y towards 0° 90° east and z towards the north pole.

uniform sampler2D surface; // the ground's colour
uniform sampler2D climate; // mean temperature, seasonal amplitude, warmest day, sea
uniform sampler2D sky;     // low cloud, high cloud
uniform sampler2D slopes;  // eastward, northward

const vec3 cloudWhite = vec3(0.95, 0.96, 0.98);
const vec3 snowWhite = vec3(0.86, 0.89, 0.93);
const vec3 seaIceWhite = vec3(0.66, 0.72, 0.78);

const float daysPerYear = 365.25;
const float thawWidth = 1.5; // °C to either side of the limit

// The latitude comes from atan, because some drivers' asin is coarse enough to shift the map. The direction need not be
// a unit vector.
vec2 placeOf(vec3 direction) {
    return vec2(atan(direction.y, direction.x) / (2 * pi) + 0.5, 0.5 - atan(direction.z, length(direction.xy)) / pi);
}

// The normal of ground that rises by so much towards the east and the north.
vec3 leaning(vec3 normal, vec2 rise) {
    vec3 east = normalize(vec3(0.000001 - normal.y, normal.x, 0));
    return normalize(normal - east * rise.x - cross(normal, east) * rise.y);
}

vec3 tilted(vec3 normal, vec2 place, float strength) {
    return leaning(normal, (textureLod(slopes, place, 0).rg * 2 - 1) * strength);
}

// season: the day of the year, then the temperatures in °C below which land and sea turn white.
vec3 inSeason(vec3 ground, vec2 place, vec4 season) {
    vec4 here = textureLod(climate, place, 0);
    float today = -70 + 120 * here.r + 60 * here.g * cos(2 * pi * (season.x / daysPerYear - here.b));
    bool sea = here.a > 0.5;
    float limit = sea ? season.z : season.y;
    float thawed = smoothstep(limit - thawWidth, limit + thawWidth, today);
    return mix(sea ? seaIceWhite : snowWhite, ground, thawed);
}

vec2 cloudAt(vec2 place) {
    return textureLod(sky, place, 0).rg;
}
