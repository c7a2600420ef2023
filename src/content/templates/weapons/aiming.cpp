/*
 * Builds the scene objects that shooting relies on and draws the crosshair. A weapon manager and a
 * target manager each get a root object of their own, which is kept inactive while its fields are
 * filled and switched on last. The target manager is wired to the player, the camera and two
 * elements that are added to the HUD, and is then handed back to the caller.
 */
#include "content/templates/weapons/aiming.h"

#include "content/art/kit/drawing.h"
#include "content/art/kit/palette.h"
#include "content/layers.h"
#include "content/screens/kit/kit.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "game/character/player/player.h"
#include "game/npc_weapons/weapons/weapon_manager.h"

namespace content::weapons {

using namespace engine;
using KavoGame::Character::CharacterController::Player;
using KavoGame::Character::CharacterController::TargetManager;

namespace {

// Sizes both the drawing and the image on screen, so one unit in the drawing is one point. With
// its edge the longest tick ends 17.3 from the middle, inside the 20 there are on each side.
constexpr float kCrosshairPoints = 40.f;
constexpr float kChestHeight = 1.25f;  // metres

/// A dot and four ticks, edged in black so that they show against the sky.
Picture CrosshairPicture() {
    constexpr float kPixelsPerPoint = 2.f;
    Drawing drawing{Rect::Around({}, Vec2{kCrosshairPoints}), kPixelsPerPoint};
    // `edge` grows every shape outwards on all sides. At 1.3 the disc's radius goes from 2.2 to
    // 3.5, and a tick runs from 6.7 to 17.3 at a width of 5.6, instead of from 8 to 16 at a width
    // of 3.
    const auto draw = [&](float edge, Color color) {
        drawing.Fill(Disc({}, 2.2f + edge), color);
        for (const Vec2& way : {Vec2{1.f, 0.f}, Vec2{-1.f, 0.f}, Vec2{0.f, 1.f}, Vec2{0.f, -1.f}})
            drawing.Fill(Stroke(way * (8.f - edge), way * (16.f + edge), 3.f + 2.f * edge), color);
    };
    // Black must come first: the smaller white shapes then cover its middle and leave only a rim.
    draw(1.3f, kBlack.WithAlpha(0.75f));
    draw(0.f, kWhite);
    return drawing.Result();
}

void AddWeaponManager() {
    Object& root = CreateObject("WeaponManager").SetActive(false);
    auto& manager = root.Add<KavoGame::Weapon::WeaponManager>();
    manager.FlashDuration = 0.04f;
    manager.FlashLight = root.AddChild("FlashLight").Add<Light>();
    manager.FlashLight->color = palette::kLamplight;
    manager.FlashLight->range = 3.5f;
    manager.GunSfx = root.AddChild("GunSfx").Add<KavoGame::Character::CharacterController::GunSFX>();
    root.SetActive(true);
}

}  // namespace

// `Player` is looked up on `player` here and once, so it has to be on that object before this
// call.
TargetManager& AddAiming(Object& player, Camera& camera, Object& hud) {
    using namespace layer;
    AddWeaponManager();

    Object& root = CreateObject("TargetManager").SetActive(false);
    auto& aiming = root.Add<TargetManager>();
    aiming.player = player.Get<Player>();
    aiming.Camera = camera;
    // What a shot can meet is wider than what auto-aim picks: `layerAutoAim` below takes
    // characters alone.
    aiming.ShootingLayerMask = LayerMask::Of({kDefault, kCharacter, kSmallDynamic, kBigDynamic, kTerrain, kRagdoll,
                                              kSimpleStaticObject, kComplexStaticObject, kHitBox});
    aiming.HumanoidWeaponHoldPosition = kUp * 1.45f;
    aiming.UseAutoAim = true;
    aiming.layerAutoAim = LayerMask::Of({kCharacter});
    aiming.thickNess = 0.9f;  // holds a target while the camera moves over to the shoulder
    aiming.thickNessHeli = 3.f;
    aiming.aimingUpdateRate = 0.1f;
    aiming.autoAimPositioningSpeed = 40.f;  // and keeps up with it, or the first shot would miss
    aiming.autoAimOffset = aiming.autoAimOffsetMission = kUp * kChestHeight;

    // A part without size that marks the middle of the HUD. The crosshair image is pinned to the
    // same point, and both are bound to `aiming` before its object is switched on.
    screens::Part{"CrosshairStart"}.Size(0.f).Pin(ui::kCenter, {}).Bind(aiming.CrosshairStart).AddTo(hud);
    screens::Image(MakeTexture(CrosshairPicture(), {.mipmaps = true}))
        .Named("Crosshair")
        .Size(kCrosshairPoints)
        .Pin(ui::kCenter, {})
        .Bind(aiming.CrosshairImage)
        .AddTo(hud);
    root.SetActive(true);
    return aiming;
}

}  // namespace content::weapons
