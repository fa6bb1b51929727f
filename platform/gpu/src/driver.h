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

/// The driver keeps one pending error of each kind and hands them out one at a time, so a single look can find an
/// older error and miss a lost context behind it. This takes them all, and there are only so many kinds.
template <auto& get_error = glGetError>
bool takes_errors_and_finds_a_lost_context() {
    constexpr int error_kinds = 16;
    bool lost = false;
    for (int kind = 0; kind < error_kinds; ++kind) {
        const GLenum error = get_error();
        if (error == GL_NO_ERROR)
            break;
        lost = lost || error == GL_CONTEXT_LOST;
    }
    return lost;
}

/// Whether the driver took every call that `calls` makes.
template <typename Calls>
bool succeeds(Calls calls) {
    takes_errors_and_finds_a_lost_context(); // forgets earlier failures
    calls();
    return glGetError() == GL_NO_ERROR;
}

} // namespace gpu
