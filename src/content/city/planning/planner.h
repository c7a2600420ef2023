#pragma once

#include "content/art/kit/kit.h"
#include "content/city/layout.h"
#include "engine/math/random.h"

// How the layout is drawn up. Only this folder needs it.
namespace content::city {

/// Adds to a layout. Each block gets a planner of its own, so that a change to one leaves the others as they were.
class Planner {
public:
    Planner(Layout& drawnUp, std::uint64_t seed) : layout(drawnUp), random(seed) {}

    /// Covers whatever patches were there.
    void Cover(const engine::Rect& plan, Page page, engine::Color tint = engine::kWhite);
    /// Paint, or anything else that is flat and lies on the ground. A higher `coat` covers a lower one.
    void Lay(Model flat, engine::Vec2 at, int coat = 1);
    void PaintLine(const engine::Rect& plan, engine::Color color = palette::kChalk);

    PlacedProp& Put(Prop prop, engine::Vec2 at, float yaw = 0.f, float height = kGroundLevel);
    /// Turned and sized by chance.
    void Plant(Prop plant, engine::Vec2 at, float height = kGroundLevel);
    void Wall(const engine::Rect& plan, float height, Page page, engine::Color color);
    void Hedge(const engine::Rect& plan, float height = 0.9f);
    /// White pickets along a line that runs north or east.
    void Fence(engine::Vec2 from, engine::Vec2 to);
    /// A grassy rise that can be walked and driven over. Returns the height of its flat top.
    float Mound(engine::Vec2 center, engine::Vec2 topSize, float yaw, float height);
    /// A stack of one to `highest` containers.
    void Containers(engine::Vec2 at, float yaw, int highest);
    /// Bays side by side, eastwards from `first`, that cars nose into towards `nose`, which is north or south.
    void ParkingBays(engine::Vec2 first, int count, Side nose);
    /// Its stairs begin at `at` and open towards `exit`.
    void Metro(std::string name, engine::Vec2 at, Side exit);
    void Name(std::string name, engine::Vec2 at, float yaw, float height = kGroundLevel);

    /// Adds the building, with clutter on its roof. One without a name gets a number.
    void Build(Building building);

    Layout& layout;
    engine::RandomStream random;
};

/// The height of the roof over the ground floor and `upperFloors` more.
constexpr float HeightOf(int upperFloors) {
    return kGroundLevel + kGroundFloorHeight + kFloorHeight * static_cast<float>(upperFloors);
}
/// The rectangle between two opposite corners.
engine::Rect Between(engine::Vec2 corner, engine::Vec2 opposite);
/// A level face of a regular polygon.
Model Disc(float radius, int sides);
/// The sides of `plan` that lie on the edge of `lot`.
std::vector<Side> FrontsOf(const engine::Rect& plan, const engine::Rect& lot);

Layout PlanCity();

/// The junctions, streets and sidewalks of a grid, from which the streets inside `blocks` are left out.
struct GridLine {
    float at = 0.f;
    int lanes = 1;

    constexpr float HalfWidth() const { return lanes == 1 ? 5.f : 7.f; }
};
void PlanStreets(Layout& layout, std::span<const GridLine> lines);
void FurnishStreets(Planner& planner);

// Blocks, each from its lot
void PlanBrickBlock(Planner& planner, const engine::Rect& lot);
void PlanMarketBlock(Planner& planner, const engine::Rect& lot);
void PlanHospital(Planner& planner, const engine::Rect& lot);
void PlanPoliceStation(Planner& planner, const engine::Rect& lot);
void PlanTowers(Planner& planner, const engine::Rect& lot);
void PlanSpire(Planner& planner, const engine::Rect& lot);
void PlanHouses(Planner& planner, const engine::Rect& lot);
void PlanPark(Planner& planner, const engine::Rect& lot);
void PlanPlaza(Planner& planner, const engine::Rect& lot);
void PlanWarehouses(Planner& planner, const engine::Rect& lot);
void PlanFreightYard(Planner& planner, const engine::Rect& lot);
void PlanTankFarm(Planner& planner, const engine::Rect& lot);

/// All that lies outside the ring road, whose outer kerb is `town`.
void PlanCoast(Planner& planner, const engine::Rect& town);

}  // namespace content::city
