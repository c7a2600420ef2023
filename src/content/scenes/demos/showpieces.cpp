/*
 * Builds three scenes around a single performer: a stunt man who falls as a ragdoll, a guard whose
 * limbs follow moving targets, and a mage who casts spells. The first two share a stage with an
 * onlooking player and an orbiting camera, and the performer is placed on it last. The mage's
 * scene has no player, so it makes its own rig and lets a follower move the camera. In each, the
 * objects are made first and then wired to the components or buttons that use them.
 */
#include "content/art/atlas/atlas.h"
#include "content/art/effects/effects.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shapes.h"
#include "content/art/people/heroes.h"
#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/hero_moves.h"
#include "content/art/props/props.h"
#include "content/art/props/solid.h"
#include "content/art/weapons/weapon_models.h"
#include "content/layers.h"
#include "content/scenes/demos/stage.h"
#include "content/templates/demos/ragdoll.h"
#include "content/templates/townsfolk.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/character/human.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/real_fixed_joint.h"
#include "game/core/sector_manager.h"
#include "game/mission/hero/camera_effects.h"
#include "game/mission/hero/partical_controller.h"
#include "game/mission/hero/weapon_script.h"
#include "game/mission/menus/scene_loaders.h"
#include "game/mission/pieces/scene_pieces.h"
#include "game/npc_weapons/demos/ragdoll_demo.h"
#include "game/npc_weapons/people/npc.h"

namespace content::demos {
namespace {

using namespace engine;
using namespace KavoGame::Character;

constexpr float kOrbitSectorSize = 100000.f;  // metres

/// Puts a guard before an orbiting camera. Guards want a player in the scene, so one watches from the side.
Object& AddPerformer(const Template& guard, Vec3 cameraPlace) {
    AddYard();
    Object& onlooker = Place(ArmedPlayer()).SetPositionAndRotation({-6.f, 0.f, 4.f}, AroundAxis(kUp, 120.f));
    const CameraRig rig = AddServices(onlooker, Mode::Orbit, Preset::Orbit);
    onlooker.Get<CharacterController::Human>()->SetRemote(true);
    // An orbit can zoom out a long way: cells this wide keep the yard active and the camera on the grid.
    FindComponent<KavoGame::GlobalComponent::SectorManager>(Search::InactiveToo)->SectorSize = kOrbitSectorSize;
    // The services aim the camera at the onlooker, so the target is replaced here by a still point
    // 1 m above the origin, where the performer stands.
    rig.manager.CameraTarget = CreateObject("Focus", kUp);
    // Has to follow AddServices, which moves the camera to the common vantage point for every mode
    // but third person.
    rig.manager.Self().SetPosition(cameraPlace);
    return Place(guard);
}

/// A glowing ball that flies round a route.
Object& AddOrb(std::string name, Color color, std::vector<Vec3> route, float speed) {
    // The ball starts at the last waypoint, so its first leg leads to the first one. The route
    // must not be empty, and its last point has to be read here, before the vector is moved into
    // the mover below.
    Object& orb = CreateObject(std::move(name), route.back());
    orb.Add<MeshRenderer>(MakeMesh(Sphere(0.06f, 10).Paint(color).Glow().Smooth().Build()), MakeMaterial());
    auto& mover = orb.Add<game::PathMover>();
    mover.waypoints = std::move(route);
    mover.speed = speed;
    mover.turnSpeed = 0.f;
    return orb;
}

// The spare parts of the missions

void DescribeMage(StateMachine& machine) {
    // Makes a clip that plays once and raises its event near the start, so the effect begins with
    // the gesture. The event names are plain text and must match the receiver's methods letter by
    // letter.
    const auto spell = [](const Clip& clip, Symbol on) { return clip.Looping(false).Event(0.05f, on); };
    const Clip spells[] = {spell(people::Blast(), "ActiveElectricAttack").Event(0.1f, "ActiveElecticHandAttack"),
                           spell(people::EmberjetSkill(), "ActiveWaterAttck"),
                           spell(people::ThrowWeb(), "ActiveBlackMagic")};
    // Attack chooses the spell, and 0 means rest. With Attack at 2, Idle goes to the second clip,
    // which ends in Done, and Done waits there until Attack is 0 again. Without that stop, a value
    // left at 2 would cast the same spell over and over.
    StateLayer& body = machine.Ints({"Attack"}).Base();
    body.Add("Idle", people::Idle()).Tagged("NOR");
    body.Add("Done", people::Idle()).Tagged("BTN").To("Idle", Is("Attack", 0));
    // The place in the array sets the number: Blast is 1, EmberjetSkill 2 and ThrowWeb 3. A
    // reordered array would change which value of Attack casts what.
    for (int number = 1; const Clip& clip : spells) {
        // The speed stretches or squeezes each clip to last 2 seconds: one of 3 seconds plays at
        // 1.5, one of 1 second at 0.5.
        body.Add(clip.Name(), clip).Speed(clip.Seconds() / 2.f).Then("Done");
        body["Idle"].To(clip.Name(), Is("Attack", number++));
    }
}

Object& AddMage() {
    Object& mage = CreateObject("Mage", kZero, AroundAxis(kUp, 180.f));
    people::AddRobot(mage.AddChild("Model"), 3);
    // Movement in the clips does not shift the object, so the mage stays on its spot while
    // casting.
    mage.Add<Animator>(StateMachine::Define(DescribeMage)).SetAppliesRootMotion(false);
    auto& spells = mage.Add<game::ParticalController>();
    // The bones are found by name in the model, so the robot has to be added before this.
    spells.Body = mage.FindInTree("hips");
    spells.LeftHand = mage.FindInTree("leftHand");
    spells.RightHand = mage.FindInTree("rightHand");
    spells.ElectricEffectMain = Place(effects::Electricity());
    // Each hand gets a charge of its own, since one effect object cannot be in both places.
    spells.ElectricLeftHand = Place(effects::Charge());
    spells.ElectricRightHand = Place(effects::Charge());
    spells.WaterMainEffect = Place(effects::WaterSwirl());
    spells.BlackMagicMainEffect = Place(effects::DarkMagic());
    return mage;
}

void BuildAxe(Object& root) {
    root.SetLayer(layer::kProjectile).Add<SphereCollider>(0.25f).SetTrigger(true);
    // The mesh is cached, so repeated throws share one and do not build it again.
    root.AddChild("Model", kDown * 0.4f, AroundAxis(kUp, -90.f))
        .SetLocalScale(Vec3{1.6f})
        .Add<MeshRenderer>(Cached([] { return MakeMesh(weapons::FireAxe().Build()); }), MakeMaterial());
    // Without gravity the axe flies level. At the 12 m/s that ThrowAxe gives it, a lifetime of 10
    // seconds ends the flight after at most 120 m.
    root.Add<Body>().SetGravity(false).SetInterpolated(false);
    root.Add<game::Lifetime>().seconds = 10.f;
    auto& blade = root.Add<game::WeaponScript>();
    blade.activated = true;
    blade.rotationSpeed = 900.f;
}

/// At the gate.
void ThrowAxe() {
    constexpr Vec3 kFrom{2.5f, 1.8f, -2.f};
    // The quarter turn sets only how the axe is held; the velocity runs along the fixed forward
    // direction, whatever way the axe faces.
    Spawn({"Axe", BuildAxe}, kFrom, AroundAxis(kUp, 90.f)).Get<Body>()->SetVelocity(kForward * 12.f);
}

/// A button that starts a loader's countdown.
template <class Loader>
screens::Part LeaveButton(std::string label) {
    return screens::Button(std::move(label)).OnClick([] { CreateObject("Loader").Add<Loader>(); });
}

// A tank of water beside the stunt man, deep enough for one who falls in to drown and float.
constexpr Vec3 kTank{-8.f, 0.f, -5.f};
// The space between the walls, which the water fills completely; the outer size is derived from
// it.
constexpr Vec3 kTankInside{4.f, 4.f, 4.f};
constexpr float kTankWall = 0.2f;

void AddTank() {
    // The outside measures 4.4 by 4.4 m and 4.2 m in height: two walls are added across but only
    // one thickness upwards, so the rim stands 0.2 m above the water.
    const Vec3 outside = kTankInside + Vec3{2.f * kTankWall, kTankWall, 2.f * kTankWall};
    // The offset is to the middle of a wall: (4.4 - 0.2) / 2 = 2.1 m, which puts its inner face at
    // 2 m, half the inside width.
    const float apartX = (outside.x - kTankWall) / 2.f;
    const float apartZ = (outside.z - kTankWall) / 2.f;
    const std::vector<Solid> walls{Solid::Standing({kTankWall, outside.y, outside.z}, kRight * apartX),
                                   Solid::Standing({kTankWall, outside.y, outside.z}, kLeft * apartX),
                                   Solid::Standing({outside.x, outside.y, kTankWall}, kForward * apartZ),
                                   Solid::Standing({outside.x, outside.y, kTankWall}, kBack * apartZ)};
    Object& tank = CreateObject("Tank", kTank).SetLayer(layer::kSimpleStaticObject);
    AddColliders(tank, walls);
    // The mesh is made later, when this function has returned, so the list of walls is copied into
    // the lambda. Colliders and mesh come from the same list and therefore agree.
    tank.Add<MeshRenderer>(MakeMeshLater([walls] {
                               Model model;
                               for (const Solid& wall : walls) model.Add(wall.Shape());
                               return model.Paint(palette::kSand).Textured(Page::Masonry, 4.f).Build();
                           }),
                           AtlasMaterial());

    Object& water = tank.AddChild("Water").SetLayer(layer::kWater);
    // The box is centred half its height up, so it reaches from the ground to 4 m. As a trigger it
    // lets a body sink in and can still report it.
    water.Add<BoxCollider>(kTankInside, kUp * kTankInside.y / 2.f).SetTrigger(true);
    // Only the surface is drawn, a sheet 0.02 m thick at the top of the water. It is two-sided so
    // that it also shows from below.
    water.Add<MeshRenderer>(
        MakeMeshLater(
            [] { return Box(WithY(kTankInside, 0.02f)).At(0.f, kTankInside.y, 0.f).Paint(palette::kSea).Build(); }),
        MakeMaterial({.name = "Tank water", .shading = Shading::Water, .twoSided = true}));
}

}  // namespace

void BuildRagdollDemo() {
    constexpr float kShove = 4.f;  // m/s
    Object& stuntMan = AddPerformer(StuntMan(), {4.2f, 2.4f, 1.5f});
    // A reference to the component in the scene. The lambdas below capture it by reference, which
    // binds them to the component and not to this local name, so they stay valid after the
    // function returns for as long as the stunt man exists.
    auto& demo = *stuntMan.Get<Demo::RagdollDemo>();
    AddTank();
    AddToolbar({screens::Button("Onto his back").OnClick(demo, [&demo] { demo.KnockDown(kBack * kShove); }),
                screens::Button("Onto his chest").OnClick(demo, [&demo] { demo.KnockDown(kForward * kShove); }),
                // His last stunt: he drowns, and the water holds him up.
                screens::Button("Into the tank").OnClick(demo, [&demo, &stuntMan] {
                    // Once he is switched off, the button does nothing.
                    if (!stuntMan.IsActive()) return;
                    // He is moved before he goes limp, so the fall begins above the tank: 4.5 m
                    // up, half a metre over the water and 0.3 m over the rim.
                    stuntMan.SetPosition(kTank + kUp * (kTankInside.y + 0.5f));
                    // Half the usual shove, 2 m/s, because the wall is only 2 m from the middle.
                    demo.KnockDown(kForward * kShove / 2.f);
                })});
}

void BuildPosingDemo() {
    Object& guard = AddPerformer(templates::Guard(), {0.5f, 1.6f, 2.6f});
    // With bare fists, no gun takes up the hands that are to follow the targets.
    guard.Get<CharacterController::NPC>()->StartingWeaponName = "Fist";
    auto& body = *guard.Get<CharacterController::AnimationController>();
    body.lookTarget = AddOrb("Sight", palette::kObjective, {{-1.2f, 1.9f, 1.f}, {1.2f, 1.5f, 1.f}}, 0.8f);
    body.IkMerarig.LeftHand = AddOrb("Grip", palette::kEnergy, {{-0.5f, 1.7f, 0.25f}, {-0.3f, 1.15f, 0.35f}}, 0.3f);
    // The elbow and the knee are still points that show which way the joint bends, while the hand
    // and the foot follow moving orbs.
    body.IkMerarig.LeftElbow = CreateObject("Elbow", {-1.f, 0.8f, -0.5f});
    body.IkMerarig.RightFoot = AddOrb("Step", palette::kEnergy, {{0.15f, 0.45f, 0.35f}, {0.15f, 0.1f, 0.1f}}, 0.25f);
    body.IkMerarig.RightKnee = CreateObject("Knee", {0.2f, 0.8f, 1.f});

    // The right arm is led by this joint alone, so it gets no target in the rig above.
    auto& arm = guard.FindInTree("rightUpperArm")->Add<KavoGame::GlobalComponent::RealFixedJoint>();
    arm.Forearm = guard.FindInTree("rightForearm");
    arm.Hand = guard.FindInTree("rightHand");
    arm.Target = AddOrb("Mark", palette::kDanger, {{0.9f, 1.9f, 0.5f}, {0.8f, 1.1f, 0.7f}}, 0.4f);
    arm.RooTransform = guard.FindChild("Model");
    arm.OfsetRotation = arm.ForearmOfsetRotation = arm.HandOfsetRotation = kZero;  // no bone of ours is turned at rest
    arm.Transition = 1.f;
}

void BuildSparesDemo() {
    AddYard();
    Object& focus = AddMage().AddChild("Focus", kUp * 1.2f);
    const CameraRig rig = AddCameraRig(focus);
    // With the mode None, no camera mode competes with the follower added below for the camera's
    // place.
    CompleteRig(rig, Mode::None, Preset::Custom);
    auto& chase = rig.manager.Self().Add<game::CameraFollow>();
    chase.target = focus;
    chase.offset = {-0.5f, 0.6f, 5.5f};
    chase.lerpRotationMultiplier = 4.f;
    // Switched on last, when the target and the offset are set.
    chase.SetFollow(true);

    // The on-foot controls are left out of this scene, since they would consume the keys that cast
    // the spells.
    AddToolbar({screens::Label("A, S and D cast spells"), screens::Button("Throw").OnClick(ThrowAxe),
                LeaveButton<game::NextLevel>("Menu in 2 s"), LeaveButton<game::SceneLoader>("Start over in 3 s")});
}

}  // namespace content::demos
