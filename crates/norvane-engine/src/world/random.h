#pragma once

#include <cstdint>

namespace norvane_engine::world {

/// The output step of SplitMix64. Every seed and every chance in the world comes from it.
constexpr std::uint64_t mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

/// Bits that are already well mixed, as a number from 0 up to 1.
constexpr double fraction_of(std::uint64_t bits) {
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

constexpr double uniform(std::uint64_t x) {
    return fraction_of(mix(x));
}

/// Mixed into the world's seed, these keep its fields independent. Changing one changes every planet.
namespace salt {
inline constexpr std::uint64_t continent = 0x910a2dec89025cc1;
inline constexpr std::uint64_t warp_x = 0x975835de1c9756ce;
inline constexpr std::uint64_t warp_y = 0x1d0b14e4db018fed;
inline constexpr std::uint64_t warp_z = 0x6e73e372e2338aca;
inline constexpr std::uint64_t ridge = 0x63033b0ca389c35a;
inline constexpr std::uint64_t belt = 0xbd64a5d9adefe000;
inline constexpr std::uint64_t temperature_weather = 0x362259904816818c;
inline constexpr std::uint64_t tropics_wobble = 0x06ca0a95b7e825c7;
inline constexpr std::uint64_t wind_wobble = 0xa8ee577af2720dce;
inline constexpr std::uint64_t swirl = 0xbb0802c412d354cb;
inline constexpr std::uint64_t storm = 0x33;
inline constexpr std::uint64_t rock = 0xbb0af0f391997767;
inline constexpr std::uint64_t ground_detail = 0x417ffd1301eaa631;
inline constexpr std::uint64_t cloud_weather = 0x118e846ea93bc949;
inline constexpr std::uint64_t cloud_streak = 0xba69ec90eb4fef88;
inline constexpr std::uint64_t cloud_veil = 0xbdd732262feb6e95;
inline constexpr std::uint64_t cloud_texel = 0x28;
} // namespace salt

} // namespace norvane_engine::world
