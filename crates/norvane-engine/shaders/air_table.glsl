// Single scattering by molecules (Rayleigh) and haze (Mie), with a rough term for light that has bounced. Follows
// screen.glsl and air.glsl. A pair of depths or densities is that of the molecules, then that of the haze.

const float airRadius = planetRadius + airHeight;
const vec2 scaleHeights = vec2(8000, 1200);

// Per metre, at the ground.
const vec3 moleculeScattering = vec3(0.0000058, 0.0000135, 0.0000331);
const float hazeScattering = 0.000021;
const float hazeExtinction = 0.0000231;

const float hazeAsymmetry = 0.76;
const float sunIntensity = 5.5;
const float bouncedShare = 0.35;

const float litGroundHeight = 1;
const float litCloudHeight = 2000;

const int viewSteps = 16;
const int sunSteps = 8;

// Where a ray from a point at the distance reach from the centre enters and leaves a sphere; far when it misses.
vec2 spanThrough(vec3 from, vec3 ray, float reach, float radius) {
    float along = dot(ray, from);
    float discriminant = along * along - (reach - radius) * (reach + radius);
    return discriminant < 0 ? vec2(far) : -along + vec2(-1, 1) * sqrt(discriminant);
}

vec2 densityAt(vec3 point) {
    return exp(-max(length(point) - planetRadius, 0) / scaleHeights);
}

// Far in the planet's shadow.
vec2 depthToSun(vec3 point, vec3 sun) {
    float stride = spanThrough(point, sun, length(point), airRadius).y / sunSteps;
    vec2 depth = vec2(0);
    bool shadowed = false;
    for (int index = 0; index < sunSteps; ++index) {
        vec3 passed = point + sun * stride * (index + 0.5);
        shadowed = shadowed || length(passed) < planetRadius;
        depth += densityAt(passed) * stride;
    }
    return shadowed ? vec2(far) : depth;
}

vec3 extinction(vec2 depth) {
    return moleculeScattering * depth.x + hazeExtinction * depth.y;
}

// The share of each colour that gets through; nothing through a depth that is far.
vec3 transmitted(vec2 depth) {
    return depth.x < far ? exp(-extinction(depth)) : vec3(0);
}

vec3 sunlightAt(vec3 point, vec3 sun) {
    return transmitted(depthToSun(point, sun));
}

float moleculePhase(float cosine) {
    return 3 / (16 * pi) * (1 + cosine * cosine);
}

// Cornette and Shanks.
float hazePhase(float cosine) {
    const float g = hazeAsymmetry;
    return 3 / (8 * pi) * (1 - g * g) * (1 + cosine * cosine) / ((2 + g * g) * pow(1 + g * g - 2 * g * cosine, 1.5));
}

// The light that the air adds along a ray, up to the distance end.
vec3 throughAir(vec3 eye, float reach, vec3 ray, float end, vec3 sun, out vec3 transmittance) {
    transmittance = vec3(1);
    vec2 span = spanThrough(eye, ray, reach, airRadius);
    if (span.y <= 0 || span.x == far)
        return vec3(0);

    float start = max(span.x, 0);
    float stride = (min(span.y, end) - start) / viewSteps;
    vec2 depth = vec2(0);
    vec3 byMolecules = vec3(0);
    vec3 byHaze = vec3(0);
    vec3 bounced = vec3(0);
    for (int index = 0; index < viewSteps; ++index) {
        vec3 point = eye + ray * (start + stride * (index + 0.5));
        vec2 here = densityAt(point) * stride;
        depth += here;
        transmittance = transmitted(depth);

        float daylight = saturate(4 * dot(normalize(point), sun) + 0.5);
        bounced += transmittance * (moleculeScattering * here.x + hazeScattering * here.y) * daylight;
        vec3 reached = transmittance * sunlightAt(point, sun);
        byMolecules += reached * here.x;
        byHaze += reached * here.y;
    }
    float cosine = dot(ray, sun);
    return sunIntensity * (byMolecules * moleculeScattering * moleculePhase(cosine) +
                           byHaze * hazeScattering * hazePhase(cosine) + bounced * bouncedShare / (4 * pi));
}

// The table has a frame of its own, with z up and the sun on the side of x.
vec3 sunAt(float facing) {
    return vec3(sqrt(max(1 - facing * facing, 0)), 0, facing);
}

vec4 fragmentMain() {
    vec2 texel = floor((screen * vec2(0.5, -0.5) + 0.5) * tableSize);
    if (texel.x >= groundSunlightColumn) {
        float height = texel.x == groundSunlightColumn ? litGroundHeight : litCloudHeight;
        return vec4(sunlightAt(vec3(0, 0, planetRadius + height), sunAt(facingAt(texel.y))), 1);
    }

    float reach = upReach.w;
    bool meetsGround = texel.y < groundRows;
    vec2 zenith = zenithAt(texel.y);
    float nearestApproach = meetsGround ? planetRadius * zenith.x : planetRadius + passingHeightAt(texel.y);
    float sideways = min(nearestApproach / reach, 1);
    float downward = sqrt(1 - sideways * sideways);
    float bearing = min(bearingAt(texel.x), 1);
    vec3 ray = vec3(sideways * vec2(bearing, sqrt(1 - bearing * bearing)), -downward);
    float end = meetsGround ? sunClearance.w / (reach * downward + planetRadius * zenith.y) : far;

    vec3 transmittance;
    vec3 glow = throughAir(vec3(0, 0, reach), reach, ray, end, sunAt(dot(upReach.xyz, sunClearance.xyz)), transmittance);
    return vec4(texel.x == transmittanceColumn ? transmittance : glow, 1);
}
