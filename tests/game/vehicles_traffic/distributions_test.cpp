/*
 * Checks how weighted tables of prefabs are normalised, blended and drawn from, and how drivers
 * and walkers are chosen with them. Table builds small distributions from names and weights, and
 * GetStatusForLog turns results into text, so one string compares shares, order and rounding
 * together. The later tests put such tables to use: per vehicle model with a fallback driver, and
 * per map sector blended from nearby markers.
 */
#include <gtest/gtest.h>

#include "game/core/sector_manager.h"
#include "game/vehicles_traffic/roads/road_map.h"
#include "game/vehicles_traffic/roads/road_map_preprocessor.h"
#include "game/vehicles_traffic/traffic/vehicle_drivers_weight.h"
#include "game/vehicles_traffic/traffic/walker_tables.h"
#include "game/vehicles_traffic/vehicles/dummy_driver_vehicle.h"
#include "support/sandbox.h"

using namespace engine;
using namespace KavoGame::Traffic;
using KavoGame::GlobalComponent::SectorManager;

namespace {

// The builders are empty because the tests look at names and weights alone.
PrefabDistribution Table(std::initializer_list<std::pair<const char*, float>> weights) {
    PrefabDistribution table;
    for (const auto& [name, weight] : weights) table.Chances.push_back({{name, [](Object&) {}}, weight});
    return table;
}

TEST(PrefabDistribution, NormalisesMergesAndBlends) {
    EXPECT_EQ(Table({{"A", 1}, {"B", 3}}).Normalize().GetStatusForLog(), "25% - A\n75% - B\n");
    // Of 800, the weights 1 and 3 are 0.125% and 0.375%. They print with two decimals as 0.12 and
    // 0.38, and trailing zeros are dropped, hence 99.5.
    EXPECT_EQ(Table({{"A", 1}, {"B", 3}, {"C", 796}}).Normalize().GetStatusForLog(),
              "0.12% - A\n0.38% - B\n99.5% - C\n");

    const std::array tables{Table({{"A", 50}, {"B", 50}}), Table({{"A", 100}}), Table({{"C", 999}, {"Rare", 1}})};
    EXPECT_EQ(PrefabDistribution::AverageDistribution(std::span{tables}.first(2)).GetStatusForLog(),
              "75% - A\n25% - B\n");
    // Shares go by inverse distance: 1/2 against 1 gives one third and two thirds. Rare would get
    // 0.07%, which is cut to 0, and the others are scaled up again: 33.33 / 99.93 is 33.36% and
    // 66.6 / 99.93 is 66.64%.
    const PrefabDistribution::AtDistance around[] = {{&tables[1], 2.f}, {&tables[2], 1.f}};
    EXPECT_EQ(PrefabDistribution::AverageDistanceDistribution(around).GetStatusForLog(),
              "33.36% - A\n66.64% - C\n0% - Rare\n");
}

TEST(PrefabDistribution, PicksByWeight) {
    const Sandbox game;
    // The zero weight stands first, where a draw of exactly 0 could pick it by mistake.
    const PrefabDistribution table = Table({{"Never", 0}, {"A", 1}, {"B", 3}});
    std::map<std::string, int> picks;
    for (int i = 0; i < 2000; ++i) ++picks[table.GetRandomPrefab().Name()];
    EXPECT_EQ(picks["Never"], 0);
    // A quarter of 2000 is 500; the standard deviation is about 19, so 60 leaves some three of
    // them on either side.
    EXPECT_NEAR(picks["A"], 500, 60);

    // Without any weight to go by the last entry is taken, while an empty table yields an empty
    // template.
    EXPECT_EQ(Table({{"A", 0}, {"B", 0}}).GetRandomPrefab().Name(), "B");
    EXPECT_FALSE(Table({}).GetRandomPrefab());
}

TEST(VehicleDriversWeight, FallsBackToTheDefaultDriverWithALineInTheLog) {
    const Sandbox game;
    const auto driver = [](const char* name) {
        return Template{name, [](Object& object) { object.Add<KavoGame::Vehicle::DummyDriverVehicle>(); }};
    };
    const Template taxi{"Taxi", [](Object&) {}};
    const Template van{"Van", [](Object&) {}};
    const Template bus{"Bus", [](Object&) {}};
    auto& weights = CreateObject("Drivers").Add<VehicleDriversWeight>();
    weights.DefaultDriverVehicle = driver("Anyone");
    PrefabDistribution cabbies;
    cabbies.Chances.push_back({driver("Cabby"), 1.f});
    // Two ways to have no driver: the van is listed with an empty table, and the bus is not listed
    // at all. Both must end at the default.
    weights.VehicleDistributions = {{taxi, cabbies}, {van, {}}};

    EXPECT_EQ(weights.GetVehicleDriver(taxi).Name(), "Cabby");
    EXPECT_FALSE(game.Logged("not find"));
    for (const Template& model : {van, bus}) {
        EXPECT_EQ(weights.GetVehicleDriver(model).Name(), "Anyone");
        EXPECT_TRUE(game.Logged(fmt::format("Driver for '{}' not find", model.Name()))) << model.Name();
    }
}

TEST(WalkerTables, MarkersHoldAroundThemAndTheNearestThreeAreBlendedElsewhere) {
    const Sandbox game{[] { CreateObject("Sectors").Add<SectorManager>(); }};
    const auto middleOf = [](int column) { return SectorManager::Instance().GetSectorCenter(column); };
    Object& graph = CreateObject("Sidewalk");
    auto& west = graph.AddChild("West", middleOf(0)).Add<Node>();
    // The link spans the row from sector 0 to 9, so the sectors between the markers get walkway
    // points and with them a table.
    graph.AddChild("East", middleOf(9)).Add<Node>().NodeLinks = {{west}};
    auto& preprocessor = graph.Add<RoadMapPreprocessor>();
    preprocessor.Rebuild();

    std::vector<Ref<CivilianWeightObject>> markers;
    for (const auto& [name, column] : {std::pair{"A", 0}, {"B", 2}, {"C", 8}, {"D", 9}}) {
        markers.emplace_back(CreateObject(name, middleOf(column)).Add<CivilianWeightObject>());
        markers.back()->Distribution = Table({{name, 100}});
    }
    const RoadMap walks{{"walks", preprocessor.serializedMap}};
    RoadPoints list;
    SectorPoints sectors;
    FileBySector(walks.Points(), list, sectors);
    WalkerTables tables = BuildWalkerTables(markers, sectors, true);
    // Sector 1 touches the markers in 0 and 2, which share it equally. Sector 3 touches B's alone
    // and takes that table whole.
    EXPECT_EQ(tables[1].GetStatusForLog(), "50% - A\n50% - B\n");
    EXPECT_EQ(tables[3].GetStatusForLog(), "100% - B\n");
    // Sector 4 touches no marker, so the nearest three count by inverse distance: A at 4, B at 2
    // and C at 4 give 1/4, 1/2 and 1/4. D, at 5, is left out.
    EXPECT_TRUE(game.Logged("Sector #4\n25% - A\n50% - B\n25% - C\n"));
}

}  // namespace
