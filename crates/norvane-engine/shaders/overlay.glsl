// Filled rectangles, one instance each.

VARYING vec4 tint;

#ifdef VERTEX_STAGE
layout(std140) uniform Screen {
    vec4 size; // width and height in pixels
};

layout(location = 0) in vec4 area; // x, y, width and height in pixels, from the top left
layout(location = 1) in vec4 color;

const vec2 corners[6] = vec2[](vec2(0, 0), vec2(0, 1), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(1, 0));

vec4 vertexMain() {
    tint = color;
    vec2 point = (area.xy + corners[gl_VertexID] * area.zw) / size.xy * 2 - 1;
    return vec4(point.x, -point.y, 0, 1);
}
#endif

vec4 fragmentMain() {
    return tint;
}
