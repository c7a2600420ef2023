/*
 * Lists the layers with the mask of those each one meets. The masks are built from a few shared
 * groups, so a change to a group reaches every row that uses it.
 */
#include "content/layers.h"

namespace content {

// The two rows of a pair can differ: Projectile takes in Hero through kMovers, while Hero leaves
// out Projectile. The two are meant to pass each other, so leaving a layer out of one row is meant
// to be enough.
std::vector<engine::LayerDefinition> Layers() {
    using namespace layer;
    using engine::LayerMask;

    constexpr LayerMask kAll = LayerMask::All();
    constexpr LayerMask kNone{};
    // Ragdolls are not in this group, so Projectile and Kick add them by name.
    constexpr LayerMask kMovers = LayerMask::Of({kCharacter, kHero, kSmallDynamic, kBigDynamic, kArmour, kCabin});
    constexpr LayerMask kFixed = LayerMask::Of({kSimpleStaticObject, kComplexStaticObject});
    // All four of these layers have ~kScenery as their own mask, so fixed things are not matched
    // against each other.
    constexpr LayerMask kScenery = kFixed | LayerMask::Of({kTerrain, kWater});

    return {
        {kDefault, "Default", kAll},
        {kIgnoredByRays, "IgnoredByRays", ~kScenery},
        {kCameraOnly, "CameraOnly", kNone},
        {kBoundary, "Boundary", ~kScenery},
        {kWater, "Water", ~kScenery},
        {kInterface, "Interface", kNone},
        {kCharacter, "Character", kAll},
        {kSmallDynamic, "SmallDynamic", kAll},
        {kBigDynamic, "BigDynamic", kAll},
        {kTerrain, "Terrain", ~kScenery},
        {kRagdoll, "Ragdoll", ~LayerMask::Of({kCharacter})},
        {kSimpleStaticObject, "SimpleStaticObject", ~kScenery},
        {kComplexStaticObject, "ComplexStaticObject", ~kScenery},
        {kCollisionSensor, "CollisionSensor", kMovers | kFixed},
        {kTrafficPseudoObstacles, "TrafficPseudoObstacles", LayerMask::Of({kTrafficSensor})},
        {kTrafficSensor, "TrafficSensor", kMovers | LayerMask::Of({kTrafficPseudoObstacles})},
        {kAmbiantSound, "AmbiantSound", ~kScenery},
        {kProjectile, "Projectile",
         kMovers | kFixed | LayerMask::Of({kDefault, kTerrain, kRagdoll, kHitBox, kBoundary})},
        {kHero, "Hero", ~LayerMask::Of({kRagdoll, kProjectile})},
        {kWaterSensor, "WaterSensor", LayerMask::Of({kWater})},
        {kArmour, "Armour", ~LayerMask::Of({kProjectile})},
        {kCabin, "Cabin", kAll},
        {kMiniMap, "MiniMap", kNone},
        {kSight, "Sight", LayerMask::Of({kCharacter})},
        {kKick, "Kick", kMovers | LayerMask::Of({kRagdoll})},
        {kHitBox, "HitBox", LayerMask::Of({kProjectile})},
        {kSpeedLines, "SpeedLines", kNone},
    };
}

}  // namespace content
