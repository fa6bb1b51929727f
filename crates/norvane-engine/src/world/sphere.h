#pragma once

#include "norvane_engine/planet_frame.h"
#include "norvane_engine/world/batch.h"

// Geometry on the unit sphere, a batch at a time. Angles are in radians.
namespace norvane_engine::world {

/// A batch of points or directions.
struct Points {
    Batch x;
    Batch y;
    Batch z;

    static Points at(const Batch& latitude, const Batch& longitude);
    static Points single(const Point& point) { return {point.x, point.y, point.z}; }

    std::size_t size() const { return common_size(x, y, z); }
    Point operator[](std::size_t index) const { return {x[index], y[index], z[index]}; }
    Points only(const Subset& subset) const { return {subset.of(x), subset.of(y), subset.of(z)}; }
};

Points operator+(const Points& a, const Points& b);
Points operator*(const Points& a, const Batch& factor);
Batch dot(const Points& a, const Points& b);
Points cross(const Points& a, const Points& b);

/// Zero for a vector that has no length.
Points normalise(const Points& vectors);

/// Points together with their latitudes and longitudes.
struct Places {
    Batch latitude;
    Batch longitude;
    Points points;

    static Places of(const Points& points);
    static Places on_parallel(double latitude, const Batch& longitude);

    /// The latitude of places that share one.
    double parallel() const;

    std::size_t size() const { return longitude.size(); }
};

/// The local directions.
struct Compass {
    Points east;
    Points north;

    explicit Compass(const Points& points);

    Points direction(const Batch& eastward, const Batch& northward) const;
};

/// Where a great circle leads. The bearing runs from north towards east; the distance is in metres.
Points destination(const Points& start, const Batch& bearing, const Batch& distance);

/// One of `count` points that cover the sphere evenly.
Point fibonacci_point(std::size_t index, std::size_t count);

} // namespace norvane_engine::world
