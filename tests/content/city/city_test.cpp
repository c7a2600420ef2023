/*
 * Tests the generated city through physics and navigation queries against its layout, which says
 * where places, streets, sidewalks, buildings and ports should be. The fixture puts the whole city
 * into a sandbox, and the helpers answer whether a person can stand at a point, whether a sphere
 * can pass between two points and whether a walker can get there from the plaza. Two tests need
 * less: one inspects the merged meshes without a scene, the other reads colours off the map.
 */
#include "content/city/city.h"

#include "content/city/scenery.h"
#include "content/layers.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/mesh_checks.h"
#include "support/sandbox.h"

using namespace content;
using namespace content::city;
using namespace engine;

namespace {

// Water is left out, so that rays go through the surface of the sea and find its bed.
constexpr LayerMask kSolid = LayerMask::Of({layer::kTerrain, layer::kSimpleStaticObject, layer::kComplexStaticObject});

std::string Describe(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

/// The height of the first solid thing below a point.
float FloorUnder(Vec3 point) {
    // Where there is nothing below, the floor counts as infinitely deep, which is far from any
    // height that a place could have.
    const auto hit = physics::CastRay({point, kDown}, kInfinity, kSolid);
    return hit ? hit->point.y : -kInfinity;
}

testing::AssertionResult HasStandingRoom(Vec3 foot) {
    // The ray starts 1 above the foot, so that a floor slightly higher than expected is still
    // found and measured.
    if (const float floor = FloorUnder(foot + kUp); std::abs(floor - foot.y) > 0.1f) {
        return testing::AssertionFailure() << "the floor at " << Describe(foot) << " is at " << floor;
    }
    // Two spheres of radius 0.45 at these heights cover a standing body from 0.15 to 1.85. The gap
    // at the bottom keeps the floor itself from counting as an obstacle.
    for (const float height : {0.6f, 1.4f}) {
        for (const Ref<Collider>& collider : physics::CollidersInSphere(foot + kUp * height, 0.45f, kSolid)) {
            // The first collider found is enough to fail; the loop only serves to name it.
            return testing::AssertionFailure() << collider->Self().Path() << " stands at " << Describe(foot);
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult IsClear(Vec3 from, Vec3 to, float radius) {
    const auto hit = physics::CastSphere({from, to - from}, radius, Distance(from, to), kSolid);
    if (!hit) return testing::AssertionSuccess();
    return testing::AssertionFailure() << hit->object->Path() << " is in the way at " << Describe(hit->point);
}

class City : public testing::Test {
protected:
    // The members are initialised before this body runs, so the city is already in the sandbox and
    // goes through a frame before a test queries it.
    City() { game.RunFrames(); }

    testing::AssertionResult CanWalkTo(Vec3 goal) const {
        // Water is excluded, so a goal that can only be reached by swimming does not count as
        // reachable.
        const navigation::Path path =
            navigation::FindPath(layout.PlaceNamed("Plaza").position, goal, ~navigation::Area("Water"));
        // A path may end at a walkable point near the goal, so its last corner must also lie
        // within 1 of it.
        if (path.IsComplete() && Distance(path.corners.back(), goal) < 1.f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "no path leads to " << Describe(goal);
    }

    Sandbox game{[] { AddCity(); }};
    const Layout& layout = TheLayout();
};

TEST(CityMeshes, HaveNoInvertedOrDegenerateFaces) {
    for (const Chunk& chunk : MergeScenery(TheLayout())) {
        EXPECT_TRUE(IsSound(chunk.near));
        if (chunk.kind != Chunk::Kind::Trim) {
            EXPECT_TRUE(IsSound(chunk.distant));
        }
        if (chunk.kind != Chunk::Kind::Ground) continue;
        for (const Vertex& vertex : chunk.near.vertices) {
            // Ground at or above the road is seen from above, so a face there that points almost
            // straight down would show its back.
            const bool showsItsBack = vertex.position.y >= kRoadLevel && vertex.normal.y < -0.9f;
            ASSERT_FALSE(showsItsBack) << "the ground at " << Describe(vertex.position);
        }
    }
}

TEST_F(City, EveryPlaceHasStandingRoomAndThoseOnTheGroundCanBeWalkedTo) {
    std::vector<city::Place> places = layout.places;
    places.insert(places.end(), layout.parking.begin(), layout.parking.end());
    // An empty list would let the loop below pass without checking anything.
    ASSERT_EQ(layout.stations.size(), 3u);
    for (const MetroStation& station : layout.stations) {
        EXPECT_LT(station.landing.y, station.entrance.position.y - 2.1f);
        // A landing joins the other places, so that it too must have standing room and be
        // reachable on foot.
        places.push_back({station.entrance.name + " landing", station.landing});
    }
    for (const city::Place& place : places) {
        EXPECT_TRUE(HasStandingRoom(place.position)) << place.name;
        EXPECT_GT(place.position.y, kSeaLevel) << place.name;
        // These are cut off by water or height, so they are excused from the walk alone; the other
        // checks still apply to them.
        const bool isCutOff = place.name == "Ship" || place.name.ends_with("Roof") || place.name.ends_with("Islet");
        if (!isCutOff) {
            EXPECT_TRUE(CanWalkTo(place.position)) << place.name;
        }
    }
}

TEST_F(City, EveryLaneIsClearAndLevelAndLeadsOn) {
    for (const Street& street : layout.streets) {
        const Vec3 from = layout.junctions[static_cast<std::size_t>(street.from)].center;
        const Vec3 to = layout.junctions[static_cast<std::size_t>(street.to)].center;
        EXPECT_GE(Distance(from, to), 80.f);
        EXPECT_TRUE(CanWalkTo((from + to) * 0.5f));
        for (int lane = 0; lane < street.lanes; ++lane) {
            // The distance from the middle of the street to the middle of the lane. With a spacer
            // of 1 and lanes 3 wide, lane 0 runs at 2.5 and lane 1 at 5.5. The negated offset
            // below covers the other side of the street.
            const Vec3 aside =
                Cross(kUp, Normalized(to - from)) * (street.spacer + kLaneWidth * (static_cast<float>(lane) + 0.5f));
            for (const Vec3& offset : {aside, -aside}) {
                // The sphere sweeps from 0.05 to 2.55 above the junctions' level, so it clears the
                // road surface but meets whatever would block a car.
                EXPECT_TRUE(IsClear(from + offset + kUp * 1.3f, to + offset + kUp * 1.3f, 1.25f));
                EXPECT_NEAR(FloorUnder((from + to) * 0.5f + offset + kUp), kRoadLevel, 1e-3f);
            }
        }
    }
    // With two arms, whoever arrives by one street can leave by another.
    for (const Junction& junction : layout.junctions) EXPECT_GE(junction.arms.size(), 2u);
}

TEST_F(City, NothingStandsWherePeopleWalk) {
    for (const Sidewalks::Link& link : layout.sidewalks.links) {
        const Vec3 from = layout.sidewalks.corners[static_cast<std::size_t>(link.from)];
        const Vec3 to = layout.sidewalks.corners[static_cast<std::size_t>(link.to)];
        EXPECT_TRUE(HasStandingRoom(from));
        // The sphere's underside passes 0.1 above the corners, so the pavement itself is not in
        // the way.
        EXPECT_TRUE(IsClear(from + kUp * 0.7f, to + kUp * 0.7f, 0.6f));
        EXPECT_NEAR(FloorUnder((from + to) * 0.5f + kUp), link.crossesStreet ? kRoadLevel : kGroundLevel, 0.01f);
    }
}

TEST_F(City, EveryRoofIsOpenToTheSkyAndCanBeClimbedFromTheStreet) {
    for (const Building& building : layout.buildings) {
        const Vec3 target = building.RoofTarget();
        EXPECT_TRUE(HasStandingRoom(target)) << building.name;
        // The ray falls from just under the ceiling, so anything that hangs over the roof would be
        // hit first and give a different height.
        EXPECT_NEAR(FloorUnder(WithY(target, kCeilingLevel - 1.f)), target.y, 0.01f) << building.name;

        const Vec2 front = Towards(building.fronts.front());
        float bottom = kGroundLevel;
        for (const Building::Tier& tier : building.tiers) {
            // A point 0.35 out from the middle of the front wall. For a front of (0, 1) and a plan
            // of 20 by 10, it lies 5.35 from the centre along the second axis.
            const Vec2 atWall = tier.plan.Center() + front * (tier.plan.Size() * 0.5f + 0.35f);
            // The extra 0.2 puts the person 0.55 from the wall, since the spheres of radius 0.45
            // would touch it at 0.35.
            EXPECT_TRUE(HasStandingRoom(AtHeight(atWall + front * 0.2f, bottom))) << building.name;
            // The climber's sphere of 0.3 keeps 0.05 off the wall, and goes on to 2 above the edge
            // so that an overhang is noticed.
            EXPECT_TRUE(IsClear(AtHeight(atWall, bottom + 0.5f), AtHeight(atWall, tier.top + 2.f), 0.3f))
                << building.name;
            // The next tier is climbed from the top of this one, so the stages join up from the
            // street to the roof.
            bottom = tier.top;
        }
    }
}

TEST_F(City, ASwimmerCanGetOutAtEveryPort) {
    const navigation::AreaMask water = navigation::Area("Water");
    // With an empty mask, the complement that CanWalkTo uses would exclude nothing.
    ASSERT_NE(water, 0);
    for (const city::Place& port : layout.ports) {
        // A port faces inland, so 55 backwards from it is out at sea.
        const Vec3 offshore = port.position - port.Rotation() * kForward * 55.f;
        const auto surface =
            physics::CastRay({offshore + kUp * 100.f, kDown}, kInfinity, LayerMask::Of({layer::kWater}));
        ASSERT_TRUE(surface) << port.name;
        EXPECT_NEAR(surface->point.y, kSeaLevel, 1e-3f);
        // The ray passes through the water to the bed, which must be more than 1.6 down: too deep
        // to stand in.
        EXPECT_LT(FloorUnder(offshore + kUp), kSeaLevel - 1.6f) << port.name;

        const navigation::Path path =
            navigation::FindPath(navigation::Nearest(surface->point, 3.f, water).value(), port.position);
        EXPECT_TRUE(path.IsComplete()) << port.name;
        // The straight way is about 55, which leaves some 15 for a detour to the way out.
        EXPECT_LT(path.Length(), 70.f) << port.name;
    }
}

TEST_F(City, WhateverFliesOffHitsTheBoundaryInsideTheSectors) {
    // The fixed seed gives the same directions on each run, so a failure can be repeated.
    RandomStream random{1};
    for (int i = 0; i < 300; ++i) {
        const auto hit = physics::CastRay({{0.f, 200.f, 0.f}, random.Direction()}, kInfinity, LayerMask::All());
        ASSERT_TRUE(hit);
        // Taking the larger of the two distances tests against a square around the origin, not a
        // circle.
        EXPECT_LT(std::max(std::abs(hit->point.x), std::abs(hit->point.z)), 480.f);
    }
}

TEST_F(City, TheObstaclesHaveTheHeightsThatTellVaultsFromJumps) {
    for (const auto& [name, height] :
         {std::pair{"Low Obstacle", 0.9f}, {"Medium Obstacle", 1.2f}, {"High Obstacle", 2.f}}) {
        const city::Place& place = layout.PlaceNamed(name);
        // The point is 2.5 in front of the place and 5 above it, in the place's own frame. The ray
        // falls onto the obstacle's top, and the place's height is taken off to leave the
        // obstacle's own.
        EXPECT_NEAR(FloorUnder(place.position + place.Rotation() * Vec3{0.f, 5.f, 2.5f}) - place.position.y, height,
                    0.01f);
    }
}

TEST_F(City, ACapsuleWalksOverBothKerbsOfAStreetWithoutAHop) {
    Object& walker = CreateObject("Walker", {-36.f, kGroundLevel, -30.f}).SetLayer(layer::kCharacter);
    // The centre is at half the height, so the walker's position is that of its soles and compares
    // directly with the ground's level.
    walker.Add<CapsuleCollider>(0.3f, 1.8f, kUp * 0.9f).SetSurface(kFrictionless);
    Body& body = walker.Add<Body>().SetMass(70.f).SetLocks({true, true, true});
    for (int frame = 0; frame < 600; ++frame) {
        // Only the horizontal speed is imposed; the vertical one is kept, so that gravity and the
        // kerbs decide how the body rises and falls.
        body.SetVelocity({-1.6f, body.Velocity().y, 0.f});
        game.RunFrames();
        ASSERT_LT(walker.Position().y, kGroundLevel + 0.06f);
    }
    // Getting 18 along and ending at ground level shows that the walker neither stuck at a kerb
    // nor stayed down on the road.
    EXPECT_LT(walker.Position().x, -54.f);
    EXPECT_NEAR(walker.Position().y, kGroundLevel, 0.02f);
}

TEST_F(City, TheMapShowsThingsWhereTheyAre) {
    const Picture& map = MapTexture()->Pixels();
    const auto colorAt = [&](Vec3 point) {
        // Turns a point into its fraction of the mapped area and then into a pixel. On an area
        // from -500 to 500 and a map 512 wide, x = 0 gives 0.5 and so pixel 256.
        const Int2 pixel{(OnPlan(point) - kMapArea.min) / kMapArea.Size() * Vec2{map.Size()}};
        return Unpack(map.At(pixel.x, pixel.y));
    };
    const Color lawn = colorAt(layout.PlaceNamed("Meadow").position);
    const Color sand = colorAt(layout.PlaceNamed("Beach").position);
    const Color sea = colorAt({450.f, 0.f, 0.f});
    // The margins between channels test the hue, so the exact shades may change.
    EXPECT_GT(lawn.g, std::max(lawn.r, lawn.b) + 0.1f);
    EXPECT_GT(sand.r, sand.b + 0.15f);
    EXPECT_GT(sea.b, sea.r + 0.3f);
}

}  // namespace
