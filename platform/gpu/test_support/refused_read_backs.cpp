/*
 * Binds a pixel pack buffer of four bytes, room for one pixel, so that a larger glReadPixels fails
 * with an error.
 */
#include "gpu_test_support/refused_read_backs.h"

#include "gpu/driver.h"

namespace gpu_test_support {

RefusedReadBacks::RefusedReadBacks() : buffer_(gpu::generate_handle<glGenBuffers, glDeleteBuffers>()) {
    constexpr GLsizeiptr too_few_bytes = 4;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_.name());
    glBufferData(GL_PIXEL_PACK_BUFFER, too_few_bytes, nullptr, GL_STREAM_READ);
}

} // namespace gpu_test_support
