/*
 * Builds a shop stand: a counter and board as one mesh, a rack of weapons in front of it, and a
 * trigger where the customer stands. The grid constants come first, because the board's height and
 * width, the colliders and the places on the rack all follow from the number of wares. BuildStand
 * then walks kWares in order, and Stock turns each ware into a shop entry that points at the
 * objects hung in its cell. Positions are in metres in the stand's space, with the wall at x = 0
 * and the customer towards -x. The rack is scaled, so whatever hangs on it goes through Hang,
 * which undoes that scale.
 */
#include "content/templates/weapons/weapon_stand.h"

#include "content/art/kit/kit.h"
#include "content/art/props/supplies.h"
#include "content/layers.h"
#include "content/templates/weapons/arsenal.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/world/shop/ammo_shop.h"

namespace content::templates {
namespace {

using namespace engine;
using namespace KavoGame::Shop;
using Name = WeaponNameList;

struct Ware {
    Name name;
    int price;
    // Left at zero for wares that are sold without bullets.
    int bulletPrice = 0;
};

/// A line of this is a row of the board.
// clang-format off
constexpr Ware kWares[] = {
    {Name::Glock, 300, 30},    {Name::Magnum, 700, 40},     {Name::DesertEagle, 900, 50}, {Name::Uzi, 1200, 60},        {Name::ShortShotgun, 1000, 20}, {Name::Shotgun, 1500, 50},
    {Name::SPAS, 2600, 70},    {Name::Ak74, 2400, 90},      {Name::M4A1, 3000, 90},       {Name::PKM, 4800, 280},       {Name::Minigun, 9000, 500},     {Name::Launcher, 6000, 400},
    {Name::RPG, 7500, 150},    {Name::FLASH, 8000, 400},    {Name::Blaster, 5500, 150},   {Name::Lasergun, 7000, 200},  {Name::Railgun, 10000, 300},    {Name::Axe, 800},
    {Name::Baton, 80},         {Name::SmallKnife, 120},     {Name::Bat, 180},             {Name::GolfClub, 250},        {Name::Crowbar, 300},           {Name::Knife, 400},
};
// clang-format on

// In metres.
constexpr int kColumns = 6;
// Rounded up, so that a last row that is only partly filled still gets its height: 24 wares give
// (24 + 5) / 6 = 4 rows, and a 25th would make it 5.
constexpr int kRows = (std::size(kWares) + kColumns - 1) / kColumns;
constexpr Vec2 kCell{0.78f, 0.42f};
constexpr float kWidth = kColumns * kCell.x + 0.3f;
constexpr float kCounterHeight = 0.9f;
constexpr float kCounterDepth = 1.3f;  // keeps the customer behind the camera
// With four rows this is 0.9 + 4 * 0.42 + 0.2 = 2.78. Another row raises the board, its collider
// and all the cells together.
constexpr float kBoardTop = kCounterHeight + kRows * kCell.y + 0.2f;
constexpr float kBoardFace = -0.2f;
/// The camera and the slide count in the rack's space, so this brings both nearer.
constexpr float kRackScale = 0.5f;

/// The middle of a cell, row by row from the top left.
Vec3 CellAt(int index) {
    // Columns count along x and rows down y, both from the top left corner of the grid. Index 7 is
    // column 1, row 1, so its middle is at (1.17, 0.63).
    const Vec2 cell =
        kCell * Vec2{static_cast<float>(index % kColumns) + 0.5f, static_cast<float>(index / kColumns) + 0.5f};
    // The grid is centred on z = 0 and starts 0.1 below the top of the board. Index 0 lands at y =
    // 2.47, z = 1.95, and the last one, 23, at y = 1.21, z = -1.95. Since x stays 0, the caller
    // decides how far in front of the wall the cell lies.
    return {0.f, kBoardTop - 0.1f - cell.y, kColumns * kCell.x / 2.f - cell.x};
}

// The pieces overlap by small steps so that no two visible faces share a plane: the stripe stands
// 0.01 out from the counter's body, and the counter top reaches as far as the collider.
Model Furniture() {
    constexpr float kEnd = kWidth / 2.f;
    Model furniture{
        BoxBetween({kBoardFace + 0.02f, 0.f, -kEnd}, {0.f, kBoardTop, kEnd}, 0.02f).Paint(palette::kIron),
        BoxBetween({-kCounterDepth + 0.08f, 0.f, -kEnd}, {0.f, kCounterHeight - 0.06f, kEnd}, 0.02f)
            .Paint(palette::kOlive)
            .Occluded(0.5f),
        BoxBetween({-kCounterDepth + 0.07f, 0.5f, -kEnd - 0.01f}, {0.f, 0.62f, kEnd + 0.01f}).Paint(palette::kMustard),
        BoxBetween({-kCounterDepth, kCounterHeight - 0.06f, -kEnd - 0.05f}, {0.f, kCounterHeight, kEnd + 0.05f}, 0.02f)
            .Paint(palette::kWood),
        BoxBetween({-0.5f, kBoardTop, -kEnd - 0.05f}, {0.f, kBoardTop + 0.14f, kEnd + 0.05f}, 0.02f)
            .Paint(palette::kMustard),
        Box({0.08f, 0.03f, kWidth - 0.3f}).At(-0.4f, kBoardTop - 0.01f, 0.f).Paint(palette::kLamplight).Glow(),
    };
    // Runs over the whole grid and not over the wares, so an unfilled cell in the last row would
    // still get its panel.
    for (int i = 0; i < kRows * kColumns; ++i) {
        // Half of the panel's 0.02 thickness stands out from the front of the board, and the rest
        // is sunk into it.
        const Vec3 middle = CellAt(i) + kRight * (kBoardFace + 0.02f);
        furniture.Add(Box({0.02f, kCell.y - 0.03f, kCell.x - 0.03f}).At(middle).Paint(palette::kSand).Glow(0.45f));
    }
    return furniture;
}

/// An object on the rack, in whose own space a unit is a metre.
Object& Hang(Object& rack, std::string name, Vec3 place) {
    // Dividing the place and inverting the scale cancel the rack's 0.5: a place at z = 1.95 is
    // stored as 3.9, and the child's scale of 2 brings its own units back to metres.
    return rack.AddChild(std::move(name), place / kRackScale).SetLocalScale(Vec3{1.f / kRackScale});
}

/// Side-on, centred, and as large as its cell allows.
Object& HangWeapon(Object& rack, const weapons::WeaponKind& kind, Vec3 place) {
    constexpr Vec2 kRoom{0.52f, 0.2f};
    const Quat sideOn = std::holds_alternative<weapons::Melee>(kind.use) ? Euler(90.f, 0.f, 0.f) : kNoRotation;
    // Measured after the turn, because the room is compared with the length and height that the
    // customer sees. The result is kept under the weapon's title, so two kinds with the same title
    // would share their bounds.
    const Bounds bounds = Cached(Symbol{std::string{kind.title}}, [&] { return kind.model().Turned(sideOn).Bounds(); });
    // The tighter side decides. A weapon 1.04 long and 0.2 high gets min(0.5, 1) = 0.5, while one
    // smaller than the room is enlarged.
    const float scale = std::min(kRoom.x / bounds.Size().z, kRoom.y / bounds.Size().y);

    Object& hook = Hang(rack, std::string{kind.ObjectName()}, place);
    // The offset is scaled but not turned, since the centre was taken from bounds that are already
    // turned.
    weapons::AddModel(kind, hook).SetLocalPose({-bounds.Center() * scale, sideOn, Vec3{scale}});
    return hook;
}

Object& HangAmmunition(Object& rack, Vec3 place) {
    Object& hook = Hang(rack, "Ammunition", place);
    // Nothing here depends on the rack or the place, which is why the mesh and the material can be
    // cached without a key and shared by all the boxes.
    const Asset<Mesh> box = Cached([] {
        return MakeMeshLater([] { return supplies::Ammunition().Turned(0.f, 90.f, 0.f).Scaled(0.3f).Build(); });
    });
    hook.Add<MeshRenderer>(box, Cached([] { return MakeMaterial({.name = "Ammunition"}); }));
    return hook;
}

WeaponInSale Stock(Object& rack, const Ware& ware, Vec3 cell) {
    const weapons::WeaponKind& kind = weapons::KindOf(ware.name);
    const bool isFirearm = std::holds_alternative<weapons::Firearm>(kind.use);
    // A firearm moves up by 0.06 to leave room for its box of ammunition below. Anything else
    // stays in the middle of the cell, counts as melee and has no bullets object. The attack speed
    // is in attacks per unit of delay, to one decimal: a delay of 0.15 gives round(66.7) / 10 =
    // 6.7.
    return {.WeaponName = ware.name,
            .WeaponType = isFirearm ? KavoGame::Weapon::WeaponType::Ranged : KavoGame::Weapon::WeaponType::Melee,
            .WeaponObject = HangWeapon(rack, kind, cell + kUp * (isFirearm ? 0.06f : 0.f)),
            .BulletsObject = isFirearm ? &HangAmmunition(rack, cell + kDown * 0.12f) : nullptr,
            .Damage = kind.damage,
            .AttackSpeed = std::round(10.f / kind.delay) / 10.f,
            .Price = ware.price,
            .BulletPrice = ware.bulletPrice};
}

void BuildStand(Object& root) {
    Object& furniture = root.AddChild("Furniture").SetLayer(layer::kSimpleStaticObject);
    furniture.Add<MeshRenderer>(MakeMeshLater([] { return Furniture().Build(); }), MakeMaterial({.name = "Stand"}));
    // Half of the corner opposite the origin is the middle of the box, so it rests on the floor
    // with its back to the wall. It is solid up to the top of the board, above the counter too.
    furniture.Add<BoxCollider>(Vec3{kCounterDepth, kBoardTop, kWidth}, Vec3{-kCounterDepth, kBoardTop, 0.f} / 2.f);

    Object& rack = root.AddChild("Rack", kRight * (kBoardFace - 0.06f)).SetLocalScale(Vec3{kRackScale});
    auto& shop = root.Add<AmmoShop>();
    // The entries keep the order of kWares, and the running index places each in its cell.
    for (int i = 0; const Ware& ware : kWares) shop.Weapons.push_back(Stock(rack, ware, CellAt(i++)));

    root.SetLayer(layer::kIgnoredByRays);
    // One metre of floor in front of the counter, from x = -2.3 to -1.3, as wide as the stand and
    // two metres high.
    root.Add<BoxCollider>(Vec3{1.f, 2.f, kWidth}, Vec3{-kCounterDepth - 0.5f, 1.f, 0.f}).SetTrigger(true);
}

}  // namespace

Template WeaponStand() {
    return {"WeaponStand", BuildStand};
}

}  // namespace content::templates
