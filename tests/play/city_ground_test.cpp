/*
 * Puts a player at places taken from the city layout, moves them with simulated keys and checks
 * where they come to rest. A case places the player with GoTo, turns the camera with Look, then
 * holds keys and reads the position or waits for it. Coordinates come from TheLayout(), so the
 * checks move along with the stations, buildings and ports.
 */
#include "game/world/metro/metro.h"
#include "support/city_walk.h"

using namespace content::city;
using namespace engine;

namespace {

TEST(CityGround, TheMetroStairsAreDryAndDoNotCatchSomeoneWhoBrushesTheirWall) {
    CityWalk game{"Plaza"};
    KavoGame::GlobalComponent::MetroManager::Instance().InMetro = true;  // so that no cutscene takes over
    for (const MetroStation& station : TheLayout().stations) {
        SCOPED_TRACE(station.entrance.name);
        game.GoTo(station.entrance.position, station.entrance.yaw + 180.f);
        game.Look(station.entrance.Rotation() * kBack);
        game.Hold(Key::W, 3.5f);
        EXPECT_NEAR(game.Position().y, station.landing.y, 0.1f);
        EXPECT_FALSE(game.Player().IsOnWater);

        // The way out is walked 25 degrees off the entrance's heading, so the player rubs along
        // the side wall and must still reach the street.
        game.GoTo(station.landing, station.entrance.yaw);
        game.Look(Euler(0.f, station.entrance.yaw + 25.f, 0.f) * kForward);
        game.Hold(Key::W, 3.f);
        EXPECT_NEAR(game.Position().y, kGroundLevel, 0.15f);
    }
}

TEST(CityGround, EachKindOfBuildingCanBeClimbedOntoItsRoof) {
    CityWalk game{"Plaza"};
    using enum Building::Use;
    for (const Building::Use use : {Shops, Warehouse, Home}) {
        // The result is dereferenced at once, so the layout must hold a building of each listed
        // use.
        const Building& building = *std::ranges::find(TheLayout().buildings, use, &Building::use);
        SCOPED_TRACE(building.name);
        const Building::Tier& tier = building.tiers.front();
        const Side front = building.fronts.front();
        // Half the tier plus 1.5: for a tier 20 deep, the start is 11.5 from its centre, just
        // outside the front.
        game.GoTo(AtHeight(tier.plan.Center() + Towards(front) * (tier.plan.Size() * 0.5f + 1.5f)),
                  YawOf(front) + 180.f);
        game.Look(AtHeight(-Towards(front), 0.f));
        game.KeyDown(Key::W);
        game.Hold(Key::Space, 0.4f);
        // The plan shrunk by 2 counts as reached once the player stands well inside the roof's
        // edge.
        game.WaitUntil([&] { return tier.plan.Grown(-2.f).Contains(OnPlan(game.Position())); }, 15.f);
        game.KeyUp(Key::W);
        EXPECT_GT(game.Position().y, tier.top - 0.1f);
    }
}

TEST(CityGround, ASwimmerWalksOutAtEveryPort) {
    CityWalk game{"Plaza"};
    for (const auto& port : TheLayout().ports) {
        SCOPED_TRACE(port.name);
        const Vec3 inland = port.Rotation() * kForward;
        game.GoTo(WithY(port.position - inland * 48.f, kSeaLevel), port.yaw);
        game.Look(inland);
        game.WaitUntil([&] { return game.Player().IsOnWater; });
        game.KeyDown(Key::W);
        game.WaitUntil([&] { return Distance(game.Position(), port.position) < 2.f; }, 20.f);
        game.KeyUp(Key::W);
    }
}

}  // namespace
