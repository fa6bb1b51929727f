/*
 * Opens one EGL display for the process, creates an OpenGL 3.3 core context on it and makes that
 * current without a surface. The `Device` then generates its framebuffer, vertex array and two
 * buffers and leaves them bound, which is what later passes draw with.
 */
#include "gpu/device.h"

#include "gpu/driver.h"

#include <epoxy/egl.h>

#include <cassert>

namespace gpu {
namespace {

bool initialise(EGLDisplay display) {
    return display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr);
}

EGLDisplay open_display() {
    if (!epoxy_has_egl())
        return EGL_NO_DISPLAY;
    // Asked without a display, this looks among the client extensions, which must name the
    // platform before its display may be requested. If that display does not initialise, the
    // default one is tried.
    if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        const EGLDisplay surfaceless = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
        if (initialise(surfaceless))
            return surfaceless;
    }
    const EGLDisplay usual = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    return initialise(usual) ? usual : EGL_NO_DISPLAY;
}

/// Opened once and never terminated: that would pull it from under every other context in the process.
EGLDisplay shared_display() {
    // A failure is kept as well: later calls get the same EGL_NO_DISPLAY without another attempt.
    static const EGLDisplay display = open_display();
    return display;
}

// The surface type is left open because EGL would otherwise ask for window support, which a
// display without windows may lack.
EGLContext create_context(EGLDisplay display) {
    // clang-format off
    constexpr EGLint wanted[] = {
        EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
        EGL_SURFACE_TYPE, EGL_DONT_CARE,
        EGL_NONE};
    constexpr EGLint version[] = {
        EGL_CONTEXT_MAJOR_VERSION, 3,
        EGL_CONTEXT_MINOR_VERSION, 3,
        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // EGL starts each thread on OpenGL ES, so the API is bound before the context is created.
    // Choosing a config can succeed with no match, hence the look at `found`.
    if (!eglBindAPI(EGL_OPENGL_API) || !eglChooseConfig(display, wanted, &config, 1, &found) || found == 0)
        return EGL_NO_CONTEXT;
    return eglCreateContext(display, config, EGL_NO_CONTEXT, version);
}

} // namespace

base::Result<Device, DeviceError> Device::create() {
    const EGLDisplay display = shared_display();
    if (display == EGL_NO_DISPLAY)
        return base::fail(DeviceError::NoDriver);
    assert(eglGetCurrentContext() == EGL_NO_CONTEXT);

    // Owned from here on, so a context that cannot be made current is destroyed on return.
    Context context(create_context(display), {display});
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context.get()))
        return base::fail(DeviceError::NoContext);
    return Device(std::move(context));
}

// `context_` is the first member and so is destroyed last, while the handles still need it to
// delete their objects.
Device::Device(Context context)
    : context_(std::move(context)),
      framebuffer_(generate_handle<glGenFramebuffers, glDeleteFramebuffers>()),
      vertex_array_(generate_handle<glGenVertexArrays, glDeleteVertexArrays>()),
      uniforms_(generate_handle<glGenBuffers, glDeleteBuffers>()),
      instances_(generate_handle<glGenBuffers, glDeleteBuffers>()) {
    // There is one of each, so they stay bound for good.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
    glBindVertexArray(vertex_array_.name());
    // Binding point 0 is where a program's uniform block looks by default. The call also sets the
    // general GL_UNIFORM_BUFFER binding, through which a pass uploads.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms_.name());
    glBindBuffer(GL_ARRAY_BUFFER, instances_.name());
    glEnable(GL_FRAMEBUFFER_SRGB);
    glDisable(GL_DITHER);
}

// A context that is still current would only be marked for destruction, so it is let go first.
void Device::ReleaseContext::operator()(void* context) const {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglReleaseThread();
}

} // namespace gpu
