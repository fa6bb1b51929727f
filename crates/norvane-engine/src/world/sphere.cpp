/*
 * Does the vector geometry of the unit sphere in batches: conversion between angles and points,
 * local compass directions and travel along great circles. The z axis runs through the poles, and
 * longitude 0 points along x.
 */
#include "norvane_engine/world/sphere.h"

namespace norvane_engine::world {
namespace {

Points east_of(const Points& points) {
    const Batch from_axis = sqrt(points.x * points.x + points.y * points.y);
    // On the axis east has no direction, so (0, 1, 0), the east of longitude 0, stands in and a
    // `Compass` still works at the poles.
    return {where(from_axis, -points.y / from_axis, 0), where(from_axis, points.x / from_axis, 1), 0};
}

} // namespace

Points Points::at(const Batch& latitude, const Batch& longitude) {
    const Batch from_axis = cos(latitude);
    return {from_axis * cos(longitude), from_axis * sin(longitude), sin(latitude)};
}

Points operator+(const Points& a, const Points& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

Points operator*(const Points& a, const Batch& factor) {
    return {a.x * factor, a.y * factor, a.z * factor};
}

Batch dot(const Points& a, const Points& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Points cross(const Points& a, const Points& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Points normalise(const Points& vectors) {
    const Batch length = sqrt(dot(vectors, vectors));
    // A zero vector stays zero.
    return vectors * where(length, 1 / length, 0);
}

Places Places::of(const Points& points) {
    const auto longitude = [&](std::size_t index) { return std::atan2(points.y[index], points.x[index]); };
    // Rounding can push z just past 1, where `asin` would give NaN.
    return {clamp(points.z, -1, 1).map([](double z) { return std::asin(z); }),
            Batch::generate(points.size(), longitude), points};
}

Places Places::on_parallel(double latitude, const Batch& longitude) {
    return {latitude, longitude, Points::at(latitude, longitude)};
}

double Places::parallel() const {
    assert(latitude.size() == 1);
    return latitude[0];
}

// North is built from the finished east, so the class must declare `east` before `north`.
Compass::Compass(const Points& points) : east(east_of(points)), north(cross(points, east)) {}

Points Compass::direction(const Batch& eastward, const Batch& northward) const {
    return normalise(east * eastward + north * northward);
}

Points destination(const Points& start, const Batch& bearing, const Batch& distance) {
    const Batch arc = distance / planet_radius;
    // Bearing 0 heads north and pi / 2 heads east.
    return start * cos(arc) + Compass(start).direction(sin(bearing), cos(bearing)) * sin(arc);
}

Point fibonacci_point(std::size_t index, std::size_t count) {
    constexpr double golden_angle = 2.399963229728653;
    // The half step keeps points off the poles and centres each in a band of equal height, hence
    // equal area: 4 points lie at z 0.75, 0.25, -0.25 and -0.75.
    const double z = 1 - 2 * (index + 0.5) / count;
    const double radius = std::sqrt(1 - z * z);
    return {radius * std::cos(index * golden_angle), radius * std::sin(index * golden_angle), z};
}

} // namespace norvane_engine::world
