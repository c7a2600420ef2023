/*
 * Makes a component's mesh the current one while it is enabled, and answers the free queries from
 * whichever mesh is current. Without one they return an empty result. The component also drives
 * the rebuilding of carved tiles, frame by frame.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/internal/walkable_surface.h"

namespace engine {

using detail::WalkableSurface;

NavigationMesh::NavigationMesh(std::string_view baked) : surface(std::make_unique<WalkableSurface>(baked)) {}

// Defined here because the header only declares WalkableSurface, and the unique_ptr needs the
// whole type to delete it.
NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::OnEnable() {
    WalkableSurface::current = *surface;
}

void NavigationMesh::OnDisable() {
    // Another mesh may have become current since, and must stay so.
    if (WalkableSurface::current == *surface) WalkableSurface::current = nullptr;
}

void NavigationMesh::OnFrame() {
    surface->RebuildSomeTiles();
}

namespace navigation {

float Path::Length() const {
    float length = 0.f;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
    return length;
}

AreaMask Area(std::string_view name) {
    return WalkableSurface::current ? WalkableSurface::current->Area(name) : 0;
}

std::optional<Vec3> Nearest(Vec3 point, float radius, AreaMask areas) {
    if (!WalkableSurface::current) return {};
    const detail::Foothold found = WalkableSurface::current->Nearest(point, radius, areas);
    return found ? std::optional{WalkableSurface::current->OnGround(found)} : std::nullopt;
}

Path FindPath(Vec3 from, Vec3 to, AreaMask areas) {
    if (!WalkableSurface::current) return {};
    WalkableSurface& surface = *WalkableSurface::current;
    const detail::Foothold start = surface.Nearest(from, kReach, areas);
    const detail::Foothold goal = surface.Nearest(to, kReach, areas);
    if (!start || !goal) return {};

    // The route is a view into the surface's own buffer, so its corners are taken before anything
    // else can search.
    const detail::Route route = surface.Search(start, goal, detail::FilterFor(areas));
    return {route.complete ? Path::Status::Complete : Path::Status::Partial, surface.Corners(start.position, route)};
}

}  // namespace navigation

}  // namespace engine
