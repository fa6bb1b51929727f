/*
 * Sorts a place into a biome by a cascade of thresholds in which the first match wins. classify()
 * derives the warmest month and the uncapped wetness with the climate's batch formulas, then hands
 * over to biome_of().
 */
#include "norvane_engine/world/biome.h"

#include "norvane_engine/world/climate.h"

namespace norvane_engine::world::biome {

// The names stand in the order of the enumeration, whose value is the index.
std::string_view name_of(Biome biome) {
    constexpr std::array names{"DeepOcean", "Shelf",        "SeaIce",          "IceSheet",
                               "Tundra",    "BorealForest", "TemperateForest", "TemperateGrassland",
                               "Desert",    "Savanna",      "TropicalForest"};
    return names[static_cast<std::size_t>(biome)];
}

Biome biome_of(const BiomeThresholds& thresholds, const Conditions& conditions) {
    using enum Biome;
    const auto& [height, mean, hottest, aridity] = conditions;
    // Negated so that a height that is not a number counts as sea, as it does in temperature().
    if (!(height >= 0)) {
        if (mean < thresholds.sea_ice_below)
            return SeaIce;
        return height > thresholds.shelf_above ? Shelf : DeepOcean;
    }
    if (hottest < thresholds.ice_sheet_warmest_below)
        return IceSheet;
    if (hottest < thresholds.treeline)
        return Tundra;
    if (aridity < thresholds.arid_below)
        return Desert;
    // Deserts have already left, so a dry place here lies between arid_below and semi_arid_below.
    if (mean < thresholds.boreal_below)
        return aridity < thresholds.semi_arid_below ? Tundra : BorealForest;
    if (mean < thresholds.tropical_from)
        return aridity < thresholds.humid_from ? TemperateGrassland : TemperateForest;
    return aridity < thresholds.humid_from ? Savanna : TropicalForest;
}

Biome classify(const BiomeThresholds& thresholds, std::span<const double, 12> months, double height, double mean,
               double rain) {
    // Each month becomes a batch of one value, so the results are read at [0].
    const std::vector<Batch> batches(months.begin(), months.end());
    const Batch hottest = hottest_month(batches);
    return biome_of(thresholds, {height, mean, hottest[0], wetness(batches, hottest, rain)[0]});
}

} // namespace norvane_engine::world::biome
