/*
 * Draws into a texture through the framebuffer, vertex array and buffers that the `Device` keeps
 * bound. `begin` attaches and clears the target; the setters then change the context's state,
 * which the draw calls use as they find it.
 */
#include "gpu/render_pass.h"

#include "gpu/driver.h"

namespace gpu {

base::Result<RenderPass, PassError> RenderPass::begin(const Device&, Texture& target) {
    // This also discards errors left by earlier calls.
    if (takes_errors_and_finds_a_lost_context())
        return base::fail(PassError::DeviceLost);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.handle_.name(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return base::fail(PassError::UnfitTarget);

    glViewport(0, 0, target.size().width, target.size().height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return RenderPass();
}

void RenderPass::set_pipeline(const Pipeline& pipeline) {
    glUseProgram(pipeline.program_.name());
    if (pipeline.blending_ == Blending::SourceOver) {
        glEnable(GL_BLEND);
        // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5
        // over 1 gives 0.5 + 1 * 0.5 = 1.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

void RenderPass::set_texture(unsigned slot, const Texture& texture, const Sampler& sampler) {
    glActiveTexture(GL_TEXTURE0 + slot);
    glBindTexture(GL_TEXTURE_2D, texture.handle_.name());
    glBindSampler(slot, sampler.handle_.name());
}

void RenderPass::set_uniform_bytes(std::span<const std::byte> bytes) {
    // Gives the buffer new storage, so draws already issued keep the bytes they were given.
    glBufferData(GL_UNIFORM_BUFFER, bytes.size(), bytes.data(), GL_STREAM_DRAW);
}

void RenderPass::draw(int vertex_count) {
    glDrawArrays(GL_TRIANGLES, 0, vertex_count);
}

void RenderPass::draw_instances(int vertex_count, std::span<const std::byte> bytes, std::size_t instance_bytes) {
    // An instance is a row of four-float vectors, one for each input location from 0 up. An
    // instance of two vectors feeds inputs 0 and 1, the second starting `vector_bytes` in.
    const GLuint input_count = instance_bytes / vector_bytes;
    glBufferData(GL_ARRAY_BUFFER, bytes.size(), bytes.data(), GL_STREAM_DRAW);
    for (GLuint input = 0; input < input_count; ++input) {
        glVertexAttribPointer(input, 4, GL_FLOAT, GL_FALSE, instance_bytes,
                              reinterpret_cast<const void*>(input * vector_bytes));
        // Moves to the next element once per instance instead of once per vertex.
        glVertexAttribDivisor(input, 1);
        glEnableVertexAttribArray(input);
    }
    glDrawArraysInstanced(GL_TRIANGLES, 0, vertex_count, bytes.size() / instance_bytes);
    // The vertex array is shared by all draws, so an input left on would still be fetched by a
    // later draw that does not supply it.
    for (GLuint input = 0; input < input_count; ++input)
        glDisableVertexAttribArray(input);
}

} // namespace gpu
