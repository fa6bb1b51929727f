#include "norvane_engine/render/surface.h"

#include "norvane_engine/render/pipeline.h"

namespace norvane_engine::render::surface {
namespace {

using world::Texel;

gpu::Size size_of(world::Grid grid) {
    return {static_cast<std::uint32_t>(grid.width), static_cast<std::uint32_t>(grid.height)};
}

/// The texels of tiles or cells that come row by row. Neighbours in a row share a region.
template <typename Square>
std::vector<gpu::Region> regions_of(const std::vector<Square>& squares, std::uint32_t side) {
    std::vector<gpu::Region> regions;
    for (const Square square : squares) {
        const gpu::Region region{square.x * side, square.y * side, {side, side}};
        if (!regions.empty() && regions.back().y == region.y &&
            regions.back().x + regions.back().size.width == region.x)
            regions.back().size.width += side;
        else
            regions.push_back(region);
    }
    return regions;
}

/// A layer of the world, and what changed in it since the last update.
struct Source {
    gpu::Format format;
    world::Grid grid;
    std::span<const Texel> texels;
    std::span<const gpu::Region> changed;
};

std::optional<gpu::Texture> make_texture(const gpu::Device& device, const Source& source) {
    auto texture = gpu::Texture::create(device, source.format, size_of(source.grid));
    if (texture)
        texture->replace({.size = texture->size()}, source.texels);
    return texture;
}

} // namespace

Surfaces Surfaces::create(const gpu::Device& device) {
    return {.sampler = gpu::Sampler(device, gpu::AddressMode::Repeat, gpu::AddressMode::ClampToEdge)};
}

void Surfaces::bind(gpu::RenderPass& pass) const {
    using pipeline::Slot;
    // Ground colours read without their climate would take every texel for frozen sea.
    if (!surface || !climate)
        return;
    for (const auto& [slot, texture] : {std::pair{Slot::Surface, &surface}, std::pair{Slot::Climate, &climate},
                                        std::pair{Slot::Sky, &sky}, std::pair{Slot::Slopes, &slopes}})
        if (*texture)
            pass.set_texture(slot, **texture, sampler);
}

void upload_surfaces(const Gpu& gpu, ecs::Res<Surfaces> surfaces, ecs::Res<world::Surface> surface,
                     ecs::Res<world::Sky> sky, const capture::Captures& captures,
                     ecs::Local<world::Revisions> uploaded) {
    const auto upload = [&](std::optional<gpu::Texture> Surfaces::*texture, const Source& source) {
        if ((*surfaces).*texture) {
            for (const gpu::Region& region : source.changed)
                (surfaces.edit().*texture)->replace(region, source.texels);
        } else if (auto made = make_texture(gpu.device, source)) {
            surfaces.edit().*texture = std::move(made);
        } else {
            captures.complain("a surface texture could not be made");
        }
    };
    using enum gpu::Format;

    std::vector<gpu::Region> tiles;
    if (surface.changed())
        tiles = regions_of(uploaded->catch_up(surface->texel_revisions), world::tile_side);
    upload(&Surfaces::surface, {Rgba8Srgb, world::surface_grid, surface->surface, tiles});
    // The snow line and a low sun magnify these two so much that 8-bit steps between texels would show as bands.
    upload(&Surfaces::climate, {Rgba16, world::surface_grid, surface->climate, tiles});
    upload(&Surfaces::slopes, {Rgba16, world::surface_grid, surface->slopes, tiles});

    std::vector<gpu::Region> cells;
    if (sky && sky.changed())
        cells = sky->blank ? std::vector{gpu::Region{.size = size_of(world::sky_grid)}}
                           : regions_of(sky->cells, world::cell_side);
    // Drivers compile a shader again when an empty slot is filled, so a clear sky stands in for the first forecast.
    if (sky || !surfaces->sky)
        upload(&Surfaces::sky, {Rgba8, world::sky_grid, sky ? std::span(sky->texels) : world::Sky{}.texels, cells});
}

} // namespace norvane_engine::render::surface
