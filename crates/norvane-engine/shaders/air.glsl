// The camera over the globe, and the layout of the table that holds the light of the air. Lengths are in metres.
//
// The camera looks at the planet's centre, so what the air does to a ray depends on two things only: how steeply the
// ray comes down, and its bearing from the sun's side of the view. air_table.glsl marches one ray for each texel of a
// small table over these two, and globe.glsl looks its pixels up there, however many they are.

layout(std140) uniform View {
    vec4 upReach;      // towards the camera; its distance from the planet's centre
    vec4 eastSpread;   // right on the screen; half the view's height at unit distance
    vec4 northAspect;  // up on the screen; width over height
    vec4 sunClearance; // towards the sun; reach² - radius², which single precision could not work out here
    vec4 season;       // see inSeason
    vec4 layers;       // the heights of low and high cloud; the strengths of their shadow and of the relief
};

const float planetRadius = 6371000;
const float airHeight = 60000;
const float far = 1e30;

const vec2 tableSize = vec2(128, 192);

// Rows: rays that meet the ground, from the steepest to the horizon, then rays that pass it, from the lowest up.
const float groundRows = 144;
const float rimRows = tableSize.y - groundRows;

// Columns: the glow for each bearing, then what depends on no bearing. The two of sunlight have the height of the sun
// for their rows.
const float glowColumns = tableSize.x - 3;
const float transmittanceColumn = glowColumns;
const float groundSunlightColumn = glowColumns + 1;
const float cloudSunlightColumn = glowColumns + 2;

// The sine of the sun's height at which day begins to dawn, and at which it has.
const float dawnBegins = -0.02;
const float dawnEnds = 0.05;

// Each mapping stands beside its inverse. Columns and rows count texels, from 0 at the first one's centre.

float bearingColumn(float cosine) {
    return (cosine + 1) / 2 * (glowColumns - 1);
}

float bearingAt(float column) {
    return column / (glowColumns - 1) * 2 - 1;
}

// zenith: the sine and the cosine of the ray's angle from the vertical where it meets the ground.
float groundRow(vec2 zenith) {
    return zenith.x / (zenith.x + zenith.y) * (groundRows - 1);
}

vec2 zenithAt(float row) {
    return normalize(vec2(row, groundRows - 1 - row));
}

// The lowest air is the densest, and gets the most rows.
float rimRow(float passingHeight) {
    return groundRows + sqrt(saturate(passingHeight / airHeight)) * (rimRows - 1);
}

float passingHeightAt(float row) {
    float share = (row - groundRows) / (rimRows - 1);
    return share * share * airHeight;
}

// facing: the sine of the sun's height. A low sun changes colour fastest, and gets the most rows.
float sunlightRow(float facing) {
    return sqrt(saturate((facing - dawnBegins) / (1 - dawnBegins))) * (tableSize.y - 1);
}

float facingAt(float row) {
    float share = row / (tableSize.y - 1);
    return mix(dawnBegins, 1, share * share);
}
