/*
 * Extends the guard template with a ragdoll and with the means to get up again. The ragdoll is a
 * second guard model in which a table of bones receives capsules, bodies and joints. The waking
 * object holds the timings, the ray mask, and a state machine with one clip for each side a man
 * can lie on. StuntMan hands both over as templates, the ragdoll to Human and the waking object to
 * RagdollDemo.
 */
#include "content/templates/demos/ragdoll.h"

#include "content/art/people/motion/getting_up.h"
#include "content/art/people/motion/ground.h"
#include "content/layers.h"
#include "content/templates/townsfolk.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "game/character/human.h"
#include "game/character/sensors/character_sensor.h"
#include "game/character/sensors/character_water_sensor.h"
#include "game/npc_weapons/demos/ragdoll_demo.h"
#include "game/npc_weapons/ragdolls/ragdoll_status.h"
#include "game/npc_weapons/ragdolls/ragdoll_wake_uper.h"

namespace content::demos {
namespace {

using namespace engine;
using namespace people;
using namespace KavoGame;

/// A bone that is simulated: a capsule from its joint, which hangs from the nearest such bone above it.
struct Piece {
    Bone bone;
    // From the joint to the capsule's far end, in the bone's space. Its length is also the
    // capsule's height.
    Vec3 reach;
    float radius;
    float kilograms;
    /// Degrees that a ball joint swings, or else the range of a hinge.
    std::variant<float, AngleRange> freedom;
};

/// Those on the left have a twin on the right.
const Piece kPieces[] = {
    {kHips, kUp * 0.26f, 0.13f, 14.f, 0.f},
    {kChest, kUp * 0.28f, 0.14f, 16.f, 25.f},
    {kHead, kUp * 0.24f, 0.11f, 5.f, 35.f},
    {kLeftUpperArm, kDown * 0.29f, 0.055f, 3.f, 80.f},
    {kLeftForearm, kDown * 0.36f, 0.05f, 3.f, AngleRange{-120.f, 0.f}},
    {kLeftThigh, kDown * 0.42f, 0.08f, 8.f, 45.f},
    {kLeftShin, kDown * 0.5f, 0.07f, 4.f, AngleRange{0.f, 120.f}},
};

// Gives one bone its shape and mass, and ties it to the nearest simulated bone above. That bone
// must have its body already, or this one is left without a joint.
void Simulate(Object& bone, const Piece& piece) {
    constexpr float kTwist = 25.f;    // degrees
    constexpr float kFriction = 2.f;  // N m
    // The centre lies halfway along the reach: for a forearm, 0.18 m below the elbow.
    bone.Add<CapsuleCollider>(piece.radius, Length(piece.reach), piece.reach / 2.f, piece.reach);
    bone.Add<Body>(piece.kilograms).SetAngularDrag(1.f).SetMaxAngularSpeed(20.f);

    // The search starts at the parent, because the bone has just received a body of its own. Bones
    // in between that are not simulated are passed over.
    const Ref<Body> above = bone.Parent()->GetInParents<Body>();
    // The hips are the top of the tree and get no joint, so their freedom in the table is not
    // used.
    if (!above) return;
    if (const float* swing = std::get_if<float>(&piece.freedom)) {
        bone.Add<BallJoint>().SetLimits(kTwist, *swing).Connect(*above, kZero, piece.reach).SetFriction(kFriction);
    } else {
        // Elbows and knees turn about the same axis but in opposite directions, hence the range
        // from -120 to 0 for the one and from 0 to 120 for the other.
        bone.Add<Hinge>()
            .SetLimits(std::get<AngleRange>(piece.freedom))
            .Connect(*above, kZero, kRight)
            .SetFriction(kFriction);
    }
}

void BuildRagdoll(Object& root) {
    root.SetLayer(layer::kRagdoll);
    const std::vector<Object*> bones = AddPerson(root, Person::Guard);
    root.Add<Animator>(nullptr, HumanSkeleton());
    // The table must list a bone after the one that it hangs from: hips before chest, upper arm
    // before forearm.
    for (const Piece& piece : kPieces) {
        Simulate(*bones[piece.bone], piece);
        // A bone on the middle line is its own opposite, and the test keeps it from being
        // simulated twice. A twin can use the same figures unmirrored, because each reach is
        // vertical.
        if (const Bone twin = Opposite(piece.bone); twin != piece.bone) Simulate(*bones[twin], piece);
    }
    Object& sensor = bones[kHips]->AddChild("WaterSensor").SetLayer(layer::kWaterSensor);
    sensor.Add<SphereCollider>(0.1f).SetTrigger(true);
    sensor.Add<Character::CharacterWaterSensor>();
}

void DescribeGettingUp(StateMachine& machine) {
    StateLayer& body = machine.Bools({"GetUpFromBack", "GetUpFromChest"}).Base();
    body.Add("Idle", Idle()).To("FromBack", On("GetUpFromBack"), 0.f).To("FromChest", On("GetUpFromChest"), 0.f);
    body.Add("FromBack", GetUpFromBack());
    body.Add("FromChest", GetUpFromChest());
}

/// By these, the volumes that look for people see one who is down.
void BuildBoneSensor(Object& root) {
    root.SetLayer(layer::kIgnoredByRays).Add<SphereCollider>(0.1f).SetTrigger(true);
    root.Add<Character::CharacterSource>();
}

void BuildWakeUper(Object& root) {
    auto& wakeUper = root.Add<Enemy::RagdollWakeUper>();
    // Blend and remaining clip together make up kGetUpSeconds. BlendTime is read here, so a
    // different value for it has to be set before this line.
    wakeUper.WakeUpFromBackAnimationLength = wakeUper.WakeUpFromChestAnimLength = kGetUpSeconds - wakeUper.BlendTime;
    // The ragdoll's own layer is not among these, so a ray with this mask passes through its
    // bones.
    wakeUper.RayLayerMask = LayerMask::Of({layer::kTerrain, layer::kSimpleStaticObject, layer::kComplexStaticObject});
    // It only holds the machine, which the ragdoll's own animator plays.
    wakeUper.WakeUpAnimController = root.Add<Animator>(Cached([] { return StateMachine::Define(DescribeGettingUp); }));
    wakeUper.WakeUpAnimController->SetEnabled(false);
    root.Add<Enemy::RagdollStatus>().BoneSource = {"BoneSensor", BuildBoneSensor};
}

}  // namespace

Template StuntMan() {
    return {"StuntMan", [](Object& root) {
                // Has to come first: the Human that is looked up next is part of what the guard's
                // template builds.
                templates::Guard().BuildOn(root);
                auto& human = *root.Get<Character::CharacterController::Human>();
                human.Ragdoll = {"GuardRagdoll", BuildRagdoll};
                human.ExperienceForAKill = 0.f;
                root.Add<Character::Demo::RagdollDemo>().WakeUper = {"RagdollWakeUper", BuildWakeUper};
            }};
}

}  // namespace content::demos
