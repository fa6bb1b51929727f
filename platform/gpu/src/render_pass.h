#pragma once

#include "gpu/pipeline.h"
#include "gpu/texture.h"

#include <cstddef>
#include <span>

namespace gpu {

enum class PassError {
    DeviceLost,
    UnfitTarget, ///< the device cannot draw into the texture
};

/// Draws triangles into one texture, until the next pass begins or a texture is read back.
class RenderPass {
public:
    /// Clears the target to opaque black.
    static base::Result<RenderPass, PassError> begin(const Device& device, Texture& target);

    void set_pipeline(const Pipeline& pipeline);
    void set_texture(unsigned slot, const Texture& texture, const Sampler& sampler);

    /// The content of the program's uniform block, in the std140 layout.
    template <typename Block>
    void set_uniforms(const Block& block) {
        set_uniform_bytes(std::as_bytes(std::span(&block, 1)));
    }

    void draw(int vertex_count);

    /// Once for each instance, whose members are vectors of four floats: the vertex inputs from location 0 on.
    template <typename Instance>
    void draw(int vertex_count, std::span<const Instance> instances) {
        static_assert(sizeof(Instance) % vector_bytes == 0);
        draw_instances(vertex_count, std::as_bytes(instances), sizeof(Instance));
    }

private:
    static constexpr std::size_t vector_bytes = 4 * sizeof(float);

    RenderPass() = default;

    void set_uniform_bytes(std::span<const std::byte> bytes);
    void draw_instances(int vertex_count, std::span<const std::byte> bytes, std::size_t instance_bytes);
};

} // namespace gpu
