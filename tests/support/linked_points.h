#pragma once

#include <limits>
#include <vector>

#include "game/core/json/torvel_serializier.h"

// Records in the shape of a road graph, which is the deepest thing that the JSON form has to carry.
namespace linked {

struct Point;

struct Link {
    engine::Ref<Point> to;
    float width = 0.f;

    static void Describe(game::json::Record<Link>& record);
};

struct Point : engine::Referable {
    engine::Vec3 position;
    std::vector<Link> links;
    int lanes = 1;
    float speedLimit = std::numeric_limits<float>::max();

    static void Describe(game::json::Record<Point>& record) {
        record.Field("Point", &Point::position)
            .Field("RoadLinks", &Point::links)
            .Field("LineCount", &Point::lanes)
            .Field("SpeedLimit", &Point::speedLimit);
    }
};

inline void Link::Describe(game::json::Record<Link>& record) {
    record.Field("Link", &Link::to).Field("SpacerLineWidth", &Link::width);
}

using Points = std::vector<engine::Ref<Point>>;

/// Each point links to the next and then to the one before, so that all are written inside the first.
inline Points Ring(game::json::Heap& heap, std::size_t count) {
    Points points;
    for (std::size_t i = 0; i < count; ++i) points.emplace_back(heap.Make<Point>());
    for (std::size_t i = 0; i < count; ++i) {
        points[i]->position = {static_cast<float>(i) * 0.25f, 0.f, -12.5f};
        points[i]->links = {{points[(i + 1) % count], 1.5f}, {points[(i + count - 1) % count], 0.f}};
    }
    return points;
}

}  // namespace linked
