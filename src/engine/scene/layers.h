#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace engine {

/// A set of the 32 layers that objects can be on.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// One row of the game's table of layers.
struct LayerDefinition {
    int number = 0;
    std::string_view name;
    /// Two layers meet, for contacts and triggers, only if each lists the other.
    LayerMask meets = LayerMask::All();
};

namespace layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;
/// Queries pass through this layer unless their mask asks for it.
inline constexpr int kIgnoredByRays = 2;
/// The same; for what only the camera looks for, such as the crowns of trees that it fades.
inline constexpr int kCameraOnly = 3;
/// The same; for the walls round the world, which end whatever flies off.
inline constexpr int kBoundary = 1;

/// Sets the table for this run. A layer without a row has no name and meets everything that lists it.
void Define(std::span<const LayerDefinition> table);

/// Throws for a name that is not in the table.
int Named(std::string_view name);
LayerMask Mask(std::initializer_list<std::string_view> names);
std::string_view NameOf(int layer);
/// The layers that `layer` has contacts and trigger events with.
LayerMask MetBy(int layer);

}  // namespace layers
}  // namespace engine
