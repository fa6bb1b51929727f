// One triangle over the whole target, for programs that do their work pixel by pixel.

const float pi = 3.14159265358979;

// From -1 to 1 across the target, with +y at the top.
VARYING vec2 screen;

#ifdef VERTEX_STAGE
vec4 vertexMain() {
    screen = vec2(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1);
    return vec4(screen, 0, 1);
}
#endif

float saturate(float value) {
    return clamp(value, 0.0, 1.0);
}
