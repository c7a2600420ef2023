/*
 * Moves a camera over a grid of numbered cells and records which cells the sector manager switches
 * on and off around it. Both listeners append to `changes`, so after one change of cell the first
 * entry holds the activated cells and the second the deactivated ones. The remaining checks ask
 * the manager directly for cell numbers, centres, distances and neighbours.
 */
#include "game/core/sector_manager.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using KavoGame::GlobalComponent::SectorManager;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The default grid, with the camera in the middle of cell 55.
class Sectors : public testing::Test {
protected:
    Sectors() {
        sectors.AddOnActivateListener([this](std::span<const int> cells) { Hear(cells); });
        sectors.AddOnDeactivateListener([this](std::span<const int> cells) { Hear(cells); });
    }

    void Hear(std::span<const int> cells) { changes.emplace_back(cells.begin(), cells.end()); }

    // Moves the camera by 0.02 s worth of `velocity` at each check and stops at the first change,
    // or after 20 s. A velocity of zero just waits. `changes` is not cleared, so a second call in
    // one test would return at once.
    void TravelUntilAChange(Vec3 velocity) {
        game.WaitUntil(
            [&] {
                camera.Move(velocity * 0.02f);
                return !changes.empty();
            },
            20.f);
    }

    Sandbox game{[] {
        CreateObject("Sectors").Add<SectorManager>().IsDebug = true;
        CreateObject("Camera", {50.f, 30.f, 50.f}).Add<Camera>();
    }};
    SectorManager& sectors = SectorManager::Instance();
    Object& camera = Camera::Main()->Self();
    /// By turns the cells that were activated and deactivated.
    std::vector<std::vector<int>> changes;
};

TEST_F(Sectors, NumbersItsCellsFromTheNearCorner) {
    // The grid has ten by ten cells of 100 units, centred on the origin. The last digit counts
    // along x and the first along z: cell 56 has its centre at x = -500 + 650 = 150 and z = -500 +
    // 550 = 50.
    EXPECT_EQ(sectors.GetSector({-500.f, 0.f, -500.f}), 0);
    EXPECT_EQ(sectors.GetSector({499.f, 80.f, 499.f}), 99);
    // Exactly on the far edge is already outside, but is not reported as an error; one unit
    // further is.
    EXPECT_EQ(sectors.GetSector({500.f, 0.f, 0.f}), -1);
    EXPECT_EQ(game.TakeError("Out of sector net"), 0);
    EXPECT_EQ(sectors.GetSector({501.f, 0.f, 0.f}), -1);
    EXPECT_EQ(game.TakeError("Out of sector net"), 1);

    EXPECT_EQ(sectors.GetSectorCenter(56), Vec3(150.f, 0.f, 50.f));
    // Cell 43 is three columns and four rows from cell 0, which gives a straight distance of 5.
    EXPECT_EQ(sectors.DistanceInSectors(0, 43), 5.f);
    EXPECT_THAT(sectors.GetAroundSectors(0), ElementsAre(10, 1, 11, 0));
    EXPECT_THAT(sectors.GetAroundSectors(100), IsEmpty());
    // The camera's own cell is listed twice, so the length of this list is not the number of
    // active cells.
    EXPECT_THAT(sectors.GetAllActiveSectors(), ElementsAre(44, 54, 64, 45, 65, 46, 56, 66, 55, 55));
}

TEST_F(Sectors, WalkingIntoACellShiftsTheActiveOnes) {
    const std::vector<int>& asked = sectors.GetAllActiveSectors();
    // From x = 50 the camera reaches cell 56 at x = 100. Column 7 comes into range and column 4
    // drops out.
    TravelUntilAChange(kRight * 5.f);
    EXPECT_THAT(changes, ElementsAre(UnorderedElementsAre(47, 57, 67), UnorderedElementsAre(44, 54, 64)));
    EXPECT_THAT(asked, ElementsAre(44, 54, 64, 45, 65, 46, 56, 66, 55, 55)) << "a caller keeps what it was given";
    EXPECT_THAT(sectors.GetAllActiveSectors(), UnorderedElementsAre(45, 55, 65, 46, 66, 47, 57, 67, 56, 56));
    EXPECT_EQ(sectors.debugDeactiveSectors, changes.at(1));
    EXPECT_TRUE(sectors.IsInActiveSector({250.f, 0.f, 0.f}));
    EXPECT_FALSE(sectors.IsInActiveSector({-50.f, 0.f, 0.f}));
    // Up to a second can pass after the border before the change is noticed, and at 5 units a
    // second that is 5 units.
    EXPECT_LE(camera.Position().x, 105.5f) << "at this speed it looks once a second";
}

TEST_F(Sectors, SpeedAddsTheCellsAhead) {
    TravelUntilAChange(kRight * 20.f);
    // At this speed the reach doubles to 200, so column 8 is switched on along with column 7.
    EXPECT_THAT(changes.at(0), UnorderedElementsAre(47, 57, 67, 48, 58, 68));
    EXPECT_EQ(sectors.DynamicSectorSize(), 200.f);

    game.Wait(3.f);
    EXPECT_EQ(sectors.DynamicSectorSize(), 100.f);
    // This point lies in cell 58. The reach has shrunk again, but cells are only switched when the
    // camera enters another one.
    EXPECT_TRUE(sectors.IsInActiveSector({350.f, 0.f, 0.f})) << "until the next change of cell";
}

TEST_F(Sectors, LeavingTheGridDeactivatesEverything) {
    camera.SetPosition({0.f, 0.f, -900.f});
    TravelUntilAChange(kZero);
    // Listeners are still called with an empty list of activated cells. Nine cells go off, not
    // ten, so the doubled middle cell is reported once.
    EXPECT_THAT(changes, ElementsAre(IsEmpty(), testing::SizeIs(9)));
    EXPECT_EQ(game.TakeError("Out of sector net"), 1);
}

}  // namespace
