/*
 * Adds a fight to a scene that already has its yard and player: a zombie and a cave worm, medkits,
 * a spawner for more of both, a trap, and the displays for score, health and damage. The player
 * has to exist first, since the wound display goes onto that very object. The spawner is made
 * before the trap and the toolbar because both need it, the trap as the receiver of a message and
 * the buttons as the object whose methods they call.
 */
#include "content/art/kit/drawing.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shapes.h"
#include "content/layers.h"
#include "content/scenes/demos/stage.h"
#include "content/templates/demos/creatures.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/camera_input/events/camera_event.h"
#include "game/npc_weapons/demos/zombie_demo.h"
#include "game/npc_weapons/extras/extras.h"

namespace content::demos {
namespace {

using namespace engine;
using namespace KavoGame::Character;

constexpr Color kShade = Color::Hex(0x10141C, 0.8f);

// The ink sees coordinates from -1 to 1 on both axes with the origin in the middle, so a gradient
// or a function given to this has to be written for that range.
Asset<Texture> Filled(const Ink& ink) {
    const Rect whole = Rect{}.Grown(1.f);
    return MakeTexture(Drawing{whole, 32.f}.Fill(FigureOf(whole), ink).Result());
}

/// A worm above a zombie's head, with room for a count beside each.
Asset<Texture> ScorePicture() {
    const Rect whole{{0.f, 0.f}, {4.f, 4.f}};
    Drawing drawing{whole, 40.f};
    drawing.Fill(FigureOf(whole), kShade);
    // The discs grow from a radius of 0.14 to 0.29 while their centres move on by 0.22, so
    // neighbours overlap and read as one winding body.
    for (int i = 0; i < 6; ++i) {
        const auto along = static_cast<float>(i);
        drawing.Fill(Disc({0.5f + 0.22f * along, 3.f - 0.2f * std::sin(along)}, 0.14f + 0.03f * along),
                     palette::kViolet);
    }
    drawing.Fill(Disc({1.1f, 1.15f}, 0.55f), palette::kYoungLeaf);
    drawing.Fill(FigureOf({{0.78f, 0.4f}, {1.42f, 0.9f}}), palette::kYoungLeaf);
    for (const float x : {0.88f, 1.32f}) drawing.Fill(Disc({x, 1.1f}, 0.15f), palette::kRubber);
    return MakeTexture(drawing.Result());
}

void AddDisplays() {
    Object& object = CreateObject("ZombieHUD");
    auto& score = object.Add<Demo::ZombieHUD>();
    score.HUD = ScorePicture();
    score.Position = {0.84f, 0.15f};
    score.Size = {0.084f, 0.15f};
    score.Pos2 = {0.888f, 0.17f};
    score.Size2 = 0.031f;

    auto& bar = object.Add<Extras::HealthBar>();
    bar.PosX = 0.94f;
    bar.PosY = 0.15f;
    bar.HealthBarEmpty = Filled(kShade);
    bar.HealthBarFull = Filled(Ink::Upwards(-1.f, palette::kRed, 1.f, palette::kDanger));

    // Clear up to 0.5 from the middle, then denser outwards: halfway along the ramp at 0.9, and
    // 0.625 at the middle of an edge, where the length is 1.
    const auto vignette = [](Vec2 point) { return palette::kDanger.WithAlpha(InverseLerp(0.5f, 1.3f, Length(point))); };
    screens::Image(Filled(vignette))
        .Stretch()
        .PassThrough()
        .Add<Extras::BloodScreenSplash>([](Extras::BloodScreenSplash& splash) { splash.MaxAlpha = 0.8f; })
        .AddTo(screens::AddCanvas("Blood", -2));
}

/// A red plate on the ground that lets the horde loose, once.
void AddTrap(Demo::ZombieSpawner& spawner) {
    constexpr float kRadius = 1.2f;
    Object& plate = CreateObject("Trap", {10.f, 0.f, -2.f}).SetLayer(layer::kIgnoredByRays);
    plate.Add<MeshRenderer>(MakeMesh(Cylinder(kRadius, 0.06f, 20).Paint(palette::kDanger).Glow(0.5f).Build()),
                            MakeMaterial());
    // A trigger reports who enters without blocking the way, so the plate can be walked over.
    plate.Add<SphereCollider>(kRadius).SetTrigger(true);
    auto& event = plate.Add<Events::CameraEvent>();
    event.Type = Events::EventType::CustomMessage;
    // The receiver and the method's name travel as data, so a rename of SpawnHellOnce in the
    // spawner has to be repeated here by hand; the compiler does not check the text.
    event.CustomObject = spawner.Self();
    event.StringParam0 = "SpawnHellOnce";
}

}  // namespace

void AddCreatureFight(Object& player) {
    AddDisplays();
    player.Add<Demo::WoundDisplay>();
    // Half a turn makes both creatures face back along z, towards the middle of the yard.
    Place(Zombie()).SetPositionAndRotation({-2.f, 0.f, 12.f}, AroundAxis(kUp, 180.f));
    Place(CaveWorm()).SetPositionAndRotation({0.f, 0.f, 22.f}, AroundAxis(kUp, 180.f));
    for (const float x : {-5.f, 5.f}) Place(MedKit()).SetPosition({x, 0.f, 2.f});

    auto& spawner = CreateObject("ZombieSpawner", {0.f, 0.f, 20.f}).Add<Demo::ZombieSpawner>();
    spawner.ZombiePrefab = Zombie();
    spawner.WormPrefab = CaveWorm();
    AddTrap(spawner);
    AddToolbar({screens::Button("Zombie").OnClick(spawner, &Demo::ZombieSpawner::SpawnZombie),
                screens::Button("Worm").OnClick(spawner, &Demo::ZombieSpawner::SpawnWorm)});
}

}  // namespace content::demos
