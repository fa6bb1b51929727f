#include "norvane_engine/render/pipeline.h"

#include <fmt/format.h>

#include <array>

/// The files of the folder shaders, which the build embeds.
namespace norvane_engine::render::shaders {

std::string_view air();
std::string_view air_table();
std::string_view flat();
std::string_view globe();
std::string_view ground();
std::string_view overlay();
std::string_view screen();

} // namespace norvane_engine::render::shaders

namespace norvane_engine::render::pipeline {
namespace {

/// In the order of `Slot`.
constexpr std::array texture_names{"surface", "climate", "sky", "slopes", "airTable"};

/// GLSL has no include, so a program is the files it builds on, followed by its own.
auto make_pipeline(const gpu::Device& device, std::initializer_list<std::string_view> files,
                   gpu::Blending blending = gpu::Blending::Off) {
    return gpu::Pipeline::create(device, fmt::format("{}", fmt::join(files, "#line 1\n")), blending, texture_names);
}

} // namespace

base::Result<Pipelines, gpu::PipelineError> Pipelines::create(const gpu::Device& device) {
    using namespace shaders;
    std::array made{make_pipeline(device, {screen(), ground(), air(), shaders::globe()}),
                    make_pipeline(device, {screen(), ground(), shaders::flat()}),
                    make_pipeline(device, {shaders::overlay()}, gpu::Blending::SourceOver),
                    make_pipeline(device, {screen(), air(), shaders::air_table()})};
    for (const auto& pipeline : made)
        if (!pipeline)
            return base::fail(pipeline.error());
    return Pipelines{std::move(*made[0]), std::move(*made[1]), std::move(*made[2]), std::move(*made[3])};
}

std::string text_of(const gpu::PipelineError& error) {
    using enum gpu::PipelineError::Kind;
    if (error.kind == Compile)
        return fmt::format("a shader did not compile: {}", error.detail);
    if (error.kind == NoEntryPoint)
        return fmt::format("a shader has no {} entry point", error.detail);
    return fmt::format("a pipeline did not link: {}", error.detail);
}

} // namespace norvane_engine::render::pipeline
