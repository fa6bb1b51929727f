#pragma once

#include "gpu/device.h"

#include <span>
#include <string>
#include <string_view>

namespace gpu {

struct PipelineError {
    enum class Kind { Compile, NoEntryPoint, Link };

    Kind kind;
    std::string detail; ///< the driver's words, or the name of the entry point
};

enum class Blending { Off, SourceOver };

/// A program, with the way its colours reach the target.
///
/// One GLSL 3.30 text serves both stages. It defines `vec4 vertexMain()`, which gives the position with y = 1 at the
/// top, and `vec4 fragmentMain()`, which gives the colour. VERTEX_STAGE is defined for the first alone, and what
/// passes between them is declared `VARYING`. It may have one uniform block.
class Pipeline {
public:
    /// `textures` names the text's samplers in the order of their slots; it need not use them all.
    static base::Result<Pipeline, PipelineError> create(const Device& device, std::string_view source,
                                                        Blending blending, std::span<const char* const> textures = {});

private:
    friend class RenderPass;

    Pipeline(Handle program, Blending blending) : program_(std::move(program)), blending_(blending) {}

    Handle program_;
    Blending blending_;
};

} // namespace gpu
