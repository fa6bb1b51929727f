#pragma once

#include "gpu/pipeline.h"

#include <string>

namespace norvane_engine::render::pipeline {

/// Where the shaders find their textures.
enum Slot : unsigned { Surface, Climate, Sky, Slopes, Air };

struct Pipelines {
    gpu::Pipeline globe;
    gpu::Pipeline flat;
    gpu::Pipeline overlay;
    gpu::Pipeline air_table; ///< draws what the globe reads at `Slot::Air`

    /// Compiles the shaders that the program carries.
    static base::Result<Pipelines, gpu::PipelineError> create(const gpu::Device& device);
};

std::string text_of(const gpu::PipelineError& error);

} // namespace norvane_engine::render::pipeline
