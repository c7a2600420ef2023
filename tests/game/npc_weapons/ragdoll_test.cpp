/*
 * Knocks the street's guard down and watches the pooled ragdoll get up, die, float or be cleaned
 * away. The fixture builds a street with one NPC, and KnockDown swaps that guard for a ragdoll
 * with a wake-up controller parented to it. From there the tests drive both through damage, water
 * and time, and read the outcome from the guard's Human. KnockDown has to run before Hit or any
 * look at the ragdoll or controller, because both references start empty.
 */
#include <gtest/gtest.h>

#include "content/art/people/motion/ground.h"
#include "content/art/people/skeleton.h"
#include "content/layers.h"
#include "content/templates/townsfolk.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "game/character/sensors/character_water_sensor.h"
#include "game/core/pool/pool_manager.h"
#include "game/npc_weapons/entity_manager.h"
#include "game/npc_weapons/ragdolls/ragdoll_status.h"
#include "game/npc_weapons/ragdolls/ragdoll_wake_uper.h"
#include "support/street.h"

namespace {

using namespace engine;
using namespace KavoGame::Character::CharacterController;
using namespace KavoGame::Enemy;
using KavoGame::GlobalComponent::PoolManager;
namespace people = content::people;

// Both get-up lengths take this value, so the expected waiting time is the same whichever side the
// body lies on.
constexpr float kGetUpSeconds = 1.f;

/// A trunk with a head on it.
void BuildRagdoll(Object& root) {
    root.SetLayer(content::layer::kRagdoll);
    const std::vector<Object*> bones = people::AddSkeleton(root);
    root.Add<Animator>(nullptr, people::HumanSkeleton());
    // Two bodies are enough here: 50 for the hips and 5 for the head, held together by the joint.
    // The trunk needs its Body before the head's joint can connect to it.
    Object& hips = *bones[people::kHips];
    hips.Add<BoxCollider>(Vec3{0.5f, 0.8f, 0.3f});
    Body& trunk = hips.Add<Body>(50.f);
    Object& head = *bones[people::kHead];
    head.Add<BoxCollider>(Vec3{0.3f});
    head.Add<Body>(5.f);
    head.Add<BallJoint>().SetLimits(10.f, 10.f).SetFriction(5.f).Connect(trunk, kZero, kUp);

    Object& sensor = hips.AddChild("WaterSensor").SetLayer(content::layer::kWaterSensor);
    // As a trigger the sphere reports overlaps without pushing the ragdoll's own colliders about.
    sensor.Add<SphereCollider>(0.1f).SetTrigger(true);
    sensor.Add<KavoGame::Character::CharacterWaterSensor>();
}

void BuildController(Object& root) {
    auto& controller = root.Add<RagdollWakeUper>();
    controller.WakeUpFromBackAnimationLength = controller.WakeUpFromChestAnimLength = kGetUpSeconds;
    controller.RayLayerMask = layers::Mask({"Terrain"});
    // The machine has the two get-up flags but a single idle state, so the timing comes from the
    // lengths above and not from a clip.
    controller.WakeUpAnimController = root.Add<Animator>(StateMachine::Define([](StateMachine& machine) {
        machine.Bools({"GetUpFromBack", "GetUpFromChest"}).Base().Add("Up", people::Idle());
    }));
    root.Add<RagdollStatus>().BoneSource = {"BoneSensor", [](Object&) {}};
}

struct Ragdolls : testing::Test {
    /// Swaps the guard for a ragdoll that lies on its back there.
    void KnockDown(Vec3 place) {
        PoolManager& pool = *PoolManager::Instance();
        ragdoll = pool.GetFromPool({"Ragdoll", BuildRagdoll});
        // The pose is set before the controller's Init, so the body starts from this place even
        // when the pool hands back a ragdoll that lay elsewhere.
        ragdoll->SetPositionAndRotation(place, Euler(-90.f, 0.f, 0.f));
        controller = pool.GetFromPool<RagdollWakeUper>(Template{"WakeUper", BuildController});
        controller->Self().SetParent(ragdoll, Keep::LocalPose);
        guard.Self().SetActive(false);
        guard.SetCurrentRagdoll(*ragdoll);
        guard.DestroyTime = 4.f;
        // Init comes last: it is handed the guard's health and faction as they stand at that
        // moment, with the ragdoll already placed and registered on the guard.
        controller->Init(guard.Self(), guard.Health.Current, guard.Faction);
    }

    void Hit(std::string_view bone, float damage) {
        ragdoll->FindInTree(bone)->Get<HitEntity>()->OnHit(DamageType::Bullet, nullptr, damage, kZero, kZero);
    }

    Street game{[] { Place(content::templates::Guard()).SetPosition(kForward * 30.f); }};
    // Members are initialised in the order they are declared, so the street with its guard must
    // stay above this lookup.
    Human& guard = *FindComponent<NPC>()->Human;
    Ref<Object> ragdoll;
    Ref<RagdollWakeUper> controller;
};

TEST_F(Ragdolls, OneThatRestsGetsUpWhereItLayWithWhatHealthIsLeft) {
    for (const float x : {10.f, -10.f}) {  // the second uses the same objects again
        // Read again on each pass, since the guard gets up from the first one with 12 less than
        // before.
        const float health = guard.Health.Current;
        KnockDown({x, 0.16f, 10.f});
        Hit("head", 2.f);
        Hit("hips", 2.f);
        // Timeline: about 1 second at rest, then 0.55 plus the 1 second of kGetUpSeconds until the
        // guard is active again, 1.55 in all.
        EXPECT_NEAR(game.WaitUntil([&] { return controller->CurrentState == RagdollState::BlendToAnim; }), 1.f, 0.05f);
        EXPECT_NEAR(game.WaitUntil([&] { return guard.Self().IsActive(); }), 0.55f + kGetUpSeconds, 0.07f);
        // Two hits of 2 cost 12 and not 4, so the damage passed to a bone is not what the health
        // finally loses.
        EXPECT_EQ(guard.Health.Current, health - 12.f);
        EXPECT_LT(Distance(guard.Self().Position(), Vec3{x, 0.f, 9.f}), 1.2f);
        EXPECT_FALSE(ragdoll->IsActive());
        game.RunFrames();
    }
}

TEST_F(Ragdolls, AHardFallHurtsAndACorpseStaysForItsTime) {
    KnockDown({10.f, 3.f, 10.f});
    const RagdollStatus& status = *controller->Self().Get<RagdollStatus>();
    game.Wait(0.95f);
    EXPECT_LT(status.Health.Current, 94.f);

    Hit("head", 20.f);
    EXPECT_TRUE(guard.Dead);
    // The count starts right after the killing hit, so the corpse has the 4 seconds set in
    // KnockDown, whatever time the fall took.
    EXPECT_NEAR(game.WaitUntil([&] { return !ragdoll->IsActive(); }), guard.DestroyTime, 0.05f);
    EXPECT_FALSE(guard.Self().IsActive());
}

TEST_F(Ragdolls, WaterDrownsOneAndKeepsItAfloat) {
    CreateObject("Tank", {10.f, 3.f, 10.f})
        .SetLayer(content::layer::kWater)
        .Add<BoxCollider>(Vec3{6.f})
        .SetTrigger(true);
    // The tank is 6 high around y 3, so its surface lies at 6 and the ragdoll drops in from half a
    // metre above. Being a trigger, the tank lets it sink in.
    KnockDown({10.f, 6.5f, 10.f});
    game.WaitUntil([&] { return guard.Dead; }, 1.f);
    // Three seconds let the bobbing settle yet stay below the DestroyTime of 4, so the hips are
    // still there to measure.
    game.Wait(3.f);
    EXPECT_NEAR(guard.GetRagdollHips()->Position().y, 4.2f, 1.f);
}

TEST_F(Ragdolls, TheCleanUpEndsOnlyThoseThatAreFarOff) {
    KnockDown({10.f, 0.16f, 10.f});
    // The ragdoll lies about 14.1 metres from the origin (10 along x and z): inside the radius of
    // 20, outside that of 5. The large radius must come first, because a guard ended by the small
    // one could not pass the other check.
    for (const float radius : {20.f, 5.f}) {
        KavoGame::Character::Extras::EntityManager::Instance().ReturnToPoolAllEnemiesAroundPoint(kZero, radius);
        game.Wait(0.3f);
        EXPECT_EQ(guard.Dead, radius == 5.f);
    }
}

}  // namespace
