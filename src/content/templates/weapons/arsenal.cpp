/*
 * Holds the table of all weapons and makes from each row what can be seen of it: mesh, icon and
 * tip. `LookOf` builds these together on first use and caches them under the weapon's object name,
 * and `IconOf`, `TipOf` and `AddModel` all read from that one result. Melee models stand upright
 * along y with their tip at the top, while guns point along z. The minigun is special throughout,
 * since its barrels are a mesh of their own that can turn.
 */
#include "content/templates/weapons/arsenal.h"

#include "content/art/kit/side_view.h"
#include "content/art/weapons/weapon_models.h"
#include "engine/base/enum_names.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace content::weapons {

using namespace engine;

namespace {

using Name = WeaponNameList;
using Grip = KavoGame::Weapon::MeleeWeaponType;
using Type = KavoGame::Weapon::RangedWeaponType;

constexpr Sound kMagazine = Sound::MagazineReload;
constexpr Sound kShells = Sound::ShellReload;
constexpr Sound kHeavy = Sound::HeavyReload;
constexpr Sound kCell = Sound::EnergyReload;

// A person has 100 health.
// clang-format off
constexpr WeaponKind kArsenal[] = {
    // name            title               model            damage delay  sound
    {Name::None,       "Fists",            Fist,             20.f, 0.5f,  Sound::Swing,      Melee{Grip::Hand, Sound::Punch}},
    {Name::Baton,      "Baton",            Baton,            28.f, 0.55f, Sound::ClubSwing,  Melee{Grip::Knife, Sound::ClubHit}},
    {Name::Bat,        "Bat",              Bat,              45.f, 0.85f, Sound::ClubSwing,  Melee{Grip::DoubleHand, Sound::WoodHit}},
    {Name::SmallKnife, "Pocket knife",     PocketKnife,      34.f, 0.5f,  Sound::BladeSwing, Melee{Grip::Knife, Sound::BladeHit}},
    {Name::Crowbar,    "Crowbar",          Crowbar,          55.f, 0.9f,  Sound::ClubSwing,  Melee{Grip::DoubleHand, Sound::MetalHit}},
    {Name::GolfClub,   "Golf club",        GolfClub,         50.f, 0.8f,  Sound::ClubSwing,  Melee{Grip::DoubleHand, Sound::ClubHit}},
    {Name::Knife,      "Combat knife",     CombatKnife,      50.f, 0.55f, Sound::BladeSwing, Melee{Grip::Knife, Sound::BladeHit}},
    {Name::Axe,        "Fire axe",         FireAxe,         100.f, 1.f,   Sound::BladeSwing, Melee{Grip::DoubleHand, Sound::BladeHit}},

    // and for a firearm: type, shot, cartridge, reload, its sound, scatter, kick, calibre
    {Name::Glock,        "Pistol",           Pistol,           20.f, 0.28f, Sound::Pistol,
        Firearm{Type::Pistol,         Shot::Bullet,    12, 1.2f, kMagazine, 0.012f, 0.5f, "Pistol"}},
    {Name::Magnum,       "Revolver",         Revolver,         55.f, 0.7f,  Sound::Revolver,
        Firearm{Type::Revolver,       Shot::Bullet,     6, 1.8f, kShells,   0.006f, 1.6f}},
    {Name::DesertEagle,  "Heavy pistol",     HeavyPistol,      50.f, 0.5f,  Sound::HeavyPistol,
        Firearm{Type::Pistol,         Shot::Bullet,     8, 1.4f, kMagazine, 0.01f,  1.4f}},
    {Name::Ak74,         "Assault rifle",    AssaultRifle,     20.f, 0.12f, Sound::AssaultRifle,
        Firearm{Type::AssaultRifle,   Shot::Bullet,    30, 1.7f, kMagazine, 0.02f,  0.4f, "Rifle"}},
    {Name::M4A1,         "Carbine",          Carbine,          20.f, 0.1f,  Sound::Carbine,
        Firearm{Type::AssaultRifle,   Shot::Bullet,    30, 1.5f, kMagazine, 0.012f, 0.3f, "Rifle"}},
    {Name::PKM,          "Machine gun",      MachineGun,       26.f, 0.1f,  Sound::MachineGun,
        Firearm{Type::AssaultRifle,   Shot::Bullet,   100, 3.f,  kHeavy,    0.028f, 0.5f}},
    {Name::Shotgun,      "Pump shotgun",     PumpShotgun,      14.f, 0.9f,  Sound::Shotgun,
        Firearm{Type::Shotgun,        Shot::Bullet,     6, 2.f,  kShells,   0.055f, 2.f}},
    {Name::ShortShotgun, "Sawn-off",         SawnOffShotgun,   18.f, 0.45f, Sound::ShortShotgun,
        Firearm{Type::Shotgun,        Shot::Bullet,     2, 1.4f, kShells,   0.1f,   2.4f}},
    {Name::SPAS,         "Combat shotgun",   CombatShotgun,    15.f, 0.45f, Sound::CombatShotgun,
        Firearm{Type::Shotgun,        Shot::Bullet,     8, 2.f,  kShells,   0.045f, 1.6f}},
    {Name::Uzi,          "Submachine gun",   SubmachineGun,    12.f, 0.08f, Sound::SubmachineGun,
        Firearm{Type::Pistol,         Shot::Bullet,    32, 1.3f, kMagazine, 0.035f, 0.25f, "Pistol"}},
    {Name::Launcher,     "Grenade launcher", GrenadeLauncher, 220.f, 0.9f,  Sound::GrenadeLauncher,
        Firearm{Type::Launcher,       Shot::Grenade,    6, 2.6f, kHeavy,    0.f,    1.8f}},
    {Name::Blaster,      "Blaster",          Blaster,          40.f, 0.22f, Sound::Blaster,
        Firearm{Type::Pistol,         Shot::Bolt,      20, 1.3f, kCell,     0.008f, 0.4f}},
    {Name::Lasergun,     "Laser gun",        LaserGun,         34.f, 0.16f, Sound::LaserGun,
        Firearm{Type::Lasergun,       Shot::Beam,      40, 1.8f, kCell,     0.f,    0.1f}},
    {Name::Railgun,      "Railgun",          Railgun,         300.f, 1.3f,  Sound::Railgun,
        Firearm{Type::SemiRiffle,     Shot::Rail,       5, 2.2f, kCell,     0.f,    2.5f}},
    {Name::FLASH,        "Fire launcher",    FireLauncher,    260.f, 0.7f,  Sound::Fireball,
        Firearm{Type::RocketLauncher, Shot::Fireball,   4, 2.8f, kHeavy,    0.f,    1.8f}},
    {Name::RPG,          "Rocket launcher",  RocketLauncher,  400.f, 0.6f,  Sound::RocketLauncher,
        Firearm{Type::RocketLauncher, Shot::Rocket,     1, 1.8f, kHeavy,    0.f,    3.f}},
    {Name::Minigun,      "Minigun",          MinigunBody,      20.f, 0.05f, Sound::Minigun,
        Firearm{Type::Minigun,        Shot::Bullet,   200, 3.2f, kHeavy,    0.035f, 0.2f}},
};
// clang-format on

/// All that is made from a weapon's model.
struct Look {
    // For the minigun this is the body alone; `AddModel` adds the barrels as a child.
    Asset<Mesh> mesh;
    // Shows the whole weapon, including the minigun's barrels.
    Asset<Texture> icon;
    // In the space of the unturned model, so it can serve directly as a position under the
    // weapon's object.
    Vec3 tip;
};

/// The middle of the mesh's foremost face.
Vec3 MuzzleOf(const MeshData& mesh) {
    // Vertices up to 5 mm behind the foremost one still belong to the face, so a slightly uneven
    // muzzle is taken whole. With the front at 0.800, all beyond 0.795 count.
    constexpr float kTolerance = 0.005f;
    // Needs at least one vertex, as an empty range has no maximum.
    const float front = std::ranges::max(mesh.vertices, {}, [](const Vertex& v) { return v.position.z; }).position.z;
    Bounds mouth;
    for (const Vertex& vertex : mesh.vertices) {
        if (vertex.position.z > front - kTolerance) mouth.Include(vertex.position);
    }
    // The middle of the box and not the mean of the vertices, which would be drawn towards the
    // side where they lie closer together.
    return mouth.Center();
}

// The order of the steps matters, because `whole` is changed on the way: the tip of a melee weapon
// is read before it leans, and the barrels are in place before the muzzle is measured.
Look MakeLook(const WeaponKind& kind) {
    constexpr Int2 kIconPixels{256, 128};
    constexpr float kLeaning = 68.f;  // degrees, for what is too tall for an icon
    const bool isMelee = std::holds_alternative<Melee>(kind.use);

    Model whole = kind.model();
    // Captures the model function and builds a fresh model from it. Building from `whole` would
    // bring the barrels or the lean of the icon into the mesh.
    const Asset<Mesh> mesh = MakeMeshLater([model = kind.model] { return model().Build(); });
    // The height of the upright model, straight above its origin. After the turn below, the top
    // would lie lower and no longer mark the point.
    const Vec3 point = kUp * whole.Bounds().max.y;
    // With the barrels added, the foremost face found by `MuzzleOf` is the one at their end, and
    // not the front of the body.
    if (kind.name == Name::Minigun) whole.Add(MinigunBarrels());
    // An upright bat would fill little of an icon twice as wide as it is high, so melee weapons
    // lean over. The fist is exempt, and guns already lie lengthwise.
    if (isMelee && kind.name != Name::None) whole.Turned(kLeaning, 0.f, 0.f);
    const MeshData shown = whole.Build();
    return {mesh, MakeTexture(SideView(shown, kIconPixels), {.mipmaps = true}), isMelee ? point : MuzzleOf(shown)};
}

// The object name is the whole key, so two rows with the same name would share one look.
const Look& LookOf(const WeaponKind& kind) {
    return Cached(Symbol{std::string{kind.ObjectName()}}, [&] { return MakeLook(kind); });
}

}  // namespace

// Names the weapon's scene object as well as its cached look.
std::string_view WeaponKind::ObjectName() const {
    return name == Name::None ? "Fist" : NameOf(name);
}

// The fists come first. To read a row: the pistol takes 20 of a person's 100 health, so five hits
// are needed, and at 0.28 s between shots the fifth comes 1.12 s after the first.
std::span<const WeaponKind> Arsenal() {
    return kArsenal;
}

// `name` must have a row in the table, because the result of the search is dereferenced as it
// stands.
const WeaponKind& KindOf(WeaponNameList name) {
    return *std::ranges::find(kArsenal, name, &WeaponKind::name);
}

ui::Artwork IconOf(const WeaponKind& kind) {
    return LookOf(kind).icon;
}

Vec3 TipOf(const WeaponKind& kind) {
    return LookOf(kind).tip;
}

Object& AddModel(const WeaponKind& kind, Object& parent) {
    // One cached material serves all weapons, so a change to it shows on every one of them.
    const Asset<Material> finish = Cached([] { return MakeMaterial({.name = "Weapon", .gloss = 0.15f}); });
    Object& model = parent.AddChild("Model");
    model.Add<MeshRenderer>(LookOf(kind).mesh, finish);
    if (kind.name == Name::Minigun) {
        // The mesh is turned by 90 degrees and the child by -90, so the two cancel out and the
        // barrels look as they were modelled. What remains is that the child's x axis runs along
        // the barrels, and turning about x spins them in place. Change one angle only together
        // with the other.
        const Asset<Mesh> barrels =
            Cached([] { return MakeMeshLater([] { return MinigunBarrels().Turned(0.f, 90.f, 0.f).Build(); }); });
        model.AddChild("Barrels", kZero, Euler(0.f, -90.f, 0.f)).Add<MeshRenderer>(barrels, finish);
    }
    return model;
}

}  // namespace content::weapons
