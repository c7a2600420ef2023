#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
class WalkableSurface;
}

/// Makes a baked mesh the one that the scene's agents walk on and that the queries below answer from.
class NavigationMesh final : public Component {
public:
    static constexpr Order kOrder = Order::Engine;

    /// Takes what `NavigationSource::Bake` returned, and throws if it is anything else.
    explicit NavigationMesh(std::string_view baked);
    ~NavigationMesh() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::unique_ptr<detail::WalkableSurface> surface;
};

// Finding nothing is an answer, never an error; so it is in a scene without a mesh.
namespace navigation {

/// One bit for each area. Plain ground is bit 0.
using AreaMask = std::uint16_t;
inline constexpr AreaMask kGround = 1;
inline constexpr AreaMask kAllAreas = 0xffff;

/// How far from the mesh an agent, or either end of a path, may be and still count as on it.
inline constexpr float kReach = 5.f;

struct Path {
    enum class Status {
        None,     ///< one of its ends is not on the mesh
        Partial,  ///< it ends as near to the goal as one can get
        Complete,
    };

    bool IsComplete() const { return status == Status::Complete; }
    float Length() const;

    Status status = Status::None;
    /// From the start to the end, both included.
    std::vector<Vec3> corners;
};

/// The bit of a named area, or 0.
AreaMask Area(std::string_view name);
/// The nearest point of the mesh within `radius`.
std::optional<Vec3> Nearest(Vec3 point, float radius, AreaMask areas = kAllAreas);
Path FindPath(Vec3 from, Vec3 to, AreaMask areas = kAllAreas);

}  // namespace navigation

}  // namespace engine
