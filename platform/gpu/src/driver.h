#pragma once

#include "gpu/handle.h"

#include <epoxy/gl.h>

// For this library's own sources only.
namespace gpu {

/// A new object, from a pair of the driver's functions such as `glGenTextures` and `glDeleteTextures`.
template <auto& generate, auto& release>
Handle generate_handle() {
    GLuint name = 0;
    generate(1, &name);
    return {name, [](GLuint old) { release(1, &old); }};
}

/// Whether the driver took every call that `calls` makes.
template <typename Calls>
bool succeeds(Calls calls) {
    glGetError(); // forgets an earlier failure
    calls();
    return glGetError() == GL_NO_ERROR;
}

} // namespace gpu
