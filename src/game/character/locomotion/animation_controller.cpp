/*
 * Carries out one movement request per call of `Move`: it picks a state, turns the request into
 * local amounts, turns the body, looks for ground and finally sets the body's velocity. The steps
 * share `animState`, `OnGround` and the amounts, so their order matters. `velocity` is a working
 * copy, read from the body near the start and written back at the end. The hero's current form,
 * held by `PlayerController`, changes gravity, the pull to the ground and the final velocity. One
 * of the two initialising methods has to come first, since `Move` uses the body and collider
 * unchecked.
 */
#include "game/character/locomotion/animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "game/character/locomotion/climbing_sensors.h"
#include "game/character/locomotion/solid_hit.h"
#include "game/character/player/player.h"
#include "game/mission/hero/player_controller.h"
#include "game/npc_weapons/weapons/weapon_controller.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;
using game::PlayerController;
using game::PlayerEnum;

namespace {

constexpr float kStandingStill = 0.01f;  // of a run
constexpr float kAutoTurnGain = 0.001f;  // radians of turn for each degree to the look point
constexpr float kCrouchSpeed = 4.f;      // metres of height a second
constexpr float kEagleSpeed = 15.f;      // metres a second

// All in metres.
constexpr float kGroundRayStart = 0.1f;  // above the feet
constexpr float kGroundRayLength = 1.f;
constexpr float kStepRayLength = 0.7f;
constexpr float kHighestStep = 0.4f;
constexpr float kNearTheGround = 0.2f;

constexpr float kGentlestPull = 0.1f;  // metres a second

}  // namespace

AnimationController::AnimationController() {
    // The strings have to match the event names in the animations; the methods can be renamed
    // freely.
    Listen("ClimbStart", &AnimationController::ClimbStart);
    Listen("ClimbEnd", &AnimationController::ClimbEnd);
    Listen("StartTweak", &AnimationController::StartTweak);
    Listen("FlyReshoot", &AnimationController::FlyReshoot);
    Listen("PreventStandingInLowHeadroom", &AnimationController::PreventStandingInLowHeadroom);
}

void AnimationController::Initialization() {
    // Has to come first: it finds `player`, whose stats `SetUpAnimator` reads at its end.
    ComponentInitialize();
    SetUpAnimator();
}

void AnimationController::ComponentInitialize() {
    Object& self = Self();
    rbody = self.Get<Body>();
    coll = self.Get<Collider>();
    weaponController = self.Get<Weapon::WeaponController>();
    player = self.GetInParents<Player>();
    isPlayer = static_cast<bool>(player);
    if (!MainAnimator) MainAnimator = self.GetInChildren<Animator>();

    capsule = coll ? coll->As<CapsuleCollider>() : nullptr;
    if (capsule) {
        originalHeight = capsule->Height();
        // Half the height up puts the capsule's bottom at the object's position, so that position
        // is where the feet are. The ground and headroom checks count on it.
        capsule->SetCenter(kUp * originalHeight * 0.5f);
    } else {
        log::Error(" collider cannot be cast to CapsuleCollider");
    }
    climbingSensors = self.GetInChildren<game::ClimbingSensors>();
}

void AnimationController::SetUpAnimator() {
    // Replaces whatever animator was found or authored before, because the one on this object is
    // to drive the model. It borrows the model's skeleton before the model's own animator is
    // destroyed, and only the first such animator is treated so.
    MainAnimator = Self().Get<Animator>();
    for (const Ref<Animator>& modelAnimator : Self().GetAllInChildren<Animator>()) {
        if (modelAnimator == MainAnimator) continue;
        MainAnimator->SetSkeleton(modelAnimator->GetSkeleton());
        Destroy(modelAnimator);
        break;
    }
    UpdatePlayerStats();
}

void AnimationController::UpdatePlayerStats() {
    // Everyone but the player keeps the multipliers of 1.
    if (!player) return;
    fistsAttackSpeedMultipler = player->stats.GetStat(Stats::StatsList::FistAttackSpeed);
    meleeWeaponAttackSpeedMultipler = player->stats.GetStat(Stats::StatsList::MeleeWeaponAttackSpeed);
}

void AnimationController::Move(const Input& controllerInput) {
    if (!MainAnimator) return;
    input = controllerInput;
    hasInput = true;
    UpdateAnimState();
    CheckForObstacles();
    lookPos = input.lookPos;
    velocity = rbody->Velocity();

    // Sets `turnAmount` afresh, the next call may add to it, and `ApplyExtraTurnRotation` uses the
    // sum, so these keep their order. `OnGround` is still that of the previous step until
    // `GroundCheck`.
    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsuleForCrouching();
    ApplyExtraTurnRotation();
    GroundCheck();
    SetFriction();

    const PlayerEnum form = PlayerController::instance->playerEnum;
    if (OnGround) {
        if (ShouldStickToTheGround()) HandleGroundedVelocities();
    } else if (form != PlayerEnum::Eagle) {
        HandleAirborneVelocities();
    }
    if (player && form == PlayerEnum::Robot) {
        if (EnableClimbWalls) WallClimbCheck();
        if (useRope) HandleRopeStage();
    }

    UpdateAnimator();
    ApplyVelocity();
}

void AnimationController::Reset() {
    input.AttackState.Aim = input.crouch = input.jump = input.die = input.shootRope = false;
    OnGround = true;
    forwardAmount = strafeAmount = turnAmount = 0.f;
    Move(input);
}

void AnimationController::UpdateAnimState() {
    using enum AnimState;
    if (IsIn(Move, MoveAim, Crouch)) {
        // Death outranks crouching, and crouching outranks aiming. Jumps, vaults, climbs and rope
        // flights are not interrupted here: a request to die in mid-jump takes effect only once
        // the state is back to `Move`.
        animState = input.die ? Death : input.crouch ? Crouch : input.AttackState.Aim ? MoveAim : Move;
    } else if (animState == Death && input.reset) {
        animState = Move;
    }
}

void AnimationController::ConvertMoveInput() {
    const Vec3 move = Self().DirectionToLocal(input.camMove);
    // Zero is straight ahead, and a move to the right gives about 1.57 radians. With no move at
    // all it is 0 as well, so nobody turns without a reason.
    turnAmount = std::atan2(move.x, move.z);
    // While aiming the body need not face the way it walks, so the stick itself gives the forward
    // and sideways amounts.
    forwardAmount = input.AttackState.Aim ? input.inputMove.y : move.z;
    strafeAmount = input.AttackState.Aim ? input.inputMove.x : move.x;
}

void AnimationController::TurnTowardsCameraForward() {
    if (std::abs(forwardAmount) >= kStandingStill) return;
    const Vec3 look = Self().DirectionToLocal(lookPos - Self().Position());
    const float heading = Degrees(std::atan2(look.x, look.z));
    // With the default settings, a look point 120 degrees to the side adds 120 * 2 * 0.001 = 0.24
    // radians, and one at 90 degrees adds nothing.
    if (std::abs(heading) > advancedSettings.autoTurnThresholdAngle)
        turnAmount += heading * advancedSettings.autoTurnSpeed * kAutoTurnGain;
}

void AnimationController::ApplyExtraTurnRotation() {
    if (!CanRotate() || turnAmount == 0.f) return;
    // By default, half a run gives 270 degrees a second per radian: with 1 radian to go, a step of
    // 0.02 s turns the body by 5.4 degrees. The turn slows down as the angle closes.
    const float speed = Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, forwardAmount);
    Self().SetRotation(AroundAxis(kUp, speed * turnAmount * time::Delta()) * Self().Rotation());
}

void AnimationController::ScaleCapsuleForCrouching() {
    if (!capsule) return;
    const bool crouching = OnGround && animState == AnimState::Crouch;
    const float wanted = originalHeight * (crouching ? advancedSettings.crouchHeightFactor : 1.f);
    if (capsule->Height() == wanted) return;
    // The height changes gradually and the centre follows, so the feet stay put. At the default
    // factor, a capsule of 1.8 m shrinks to 1.08 m in 0.18 s.
    capsule->SetHeight(MoveTowards(capsule->Height(), wanted, kCrouchSpeed * time::Delta()));
    capsule->SetCenter(kUp * capsule->Height() * 0.5f);
}

void AnimationController::PreventStandingInLowHeadroom() {
    if (input.crouch || !capsule) return;
    // Half the width keeps walls beside the body from counting as a ceiling. With a height of 1.8
    // m and a capsule radius of 0.4 m, a sphere of 0.2 m starts 0.2 m up and its centre travels to
    // 1.8 m.
    const float radius = capsule->Radius() * 0.5f;
    const Ray upwards{Self().Position() + kUp * radius, kUp};
    const physics::Hits hits = physics::CastSphereThrough(upwards, radius, originalHeight - radius);
    // The cast starts inside its own capsule, which is no ceiling.
    if (std::ranges::any_of(hits, [&](const physics::Hit& hit) { return !hit.object->IsInside(Self()); }))
        animState = AnimState::Crouch;
}

void AnimationController::GroundCheck() {
    if (animState == AnimState::Obstacle) return;
    // Water stands in for ground, so no ray is cast and no landing is reported. A rope flight is
    // left alone, or it would end on crossing water.
    if (input.isOnWater && animState != AnimState::RopeFly) {
        OnGround = true;
        _gliding = false;  // or one who glided into the water would swim in the glide
        animState = AnimState::Move;
        return;
    }

    const bool wasOnGround = OnGround;
    const bool eagle = PlayerController::instance->playerEnum == PlayerEnum::Eagle;
    // The ray finds ground well below the feet, so a jumper would be back on it at once. At the
    // default power of 12 the check waits until the rise is slower than 6 m/s; until then
    // `OnGround` keeps its value.
    if (const bool takingOff = velocity.y >= jumpPower * 0.5f; !takingOff) {
        const std::optional<physics::Hit> ground = GroundWithin(kGroundRayLength);
        OnGround = ground.has_value();
        if (ground && ShouldStickToTheGround()) {
            StandOn(ground->point);
        } else if (!eagle) {
            rbody->SetGravity(true);
        }
        // Changed only after the test above, so the step that ends a jump still has gravity and
        // the pull starts with the next one.
        if (ground && animState == AnimState::Jump) animState = AnimState::Move;
    }
    // Renewed throughout the time in the air, so on the ground it holds the time of landing.
    if (!OnGround && !eagle) lastAirTime = time::Now();
    // Raised only in the step that finds ground again. `velocity` was read before this step's
    // movement, so it still holds the speed of the fall.
    if (OnGround && !wasOnGround) OnFallImpactCallback(std::abs(velocity.y));
}

std::optional<physics::Hit> AnimationController::GroundWithin(float reach) const {
    // Starting 0.1 m up keeps the ray from beginning inside the ground. With a reach of 1 m it
    // finds ground down to 0.9 m below the feet.
    const Ray downwards{Self().Position() + kUp * kGroundRayStart, kDown};
    return FirstSolid(physics::CastRayThrough(downwards, reach, advancedSettings.GroundLayerMask), Self());
}

void AnimationController::StandOn(Vec3 groundPoint) {
    _gliding = false;
    // From here on the pull below holds the body down instead. `GroundCheck` turns gravity on
    // again when the ground is lost, except for an eagle.
    rbody->SetGravity(false);
    // The pull is far stronger than an eagle's climb, which would never leave the ground.
    if (velocity.y > 0.f || PlayerController::instance->playerEnum == PlayerEnum::Eagle || IsBeforeAStep()) return;

    Object& self = Self();
    const float stickiness = advancedSettings.groundStickyEffect;
    float pull = std::max(Dot(velocity, self.Forward()), kGentlestPull);
    // At the default stickiness of 1, someone standing 0.5 m up sinks at 1 m/s, and within 0.2 m
    // at only 0.1 m/s. A runner at 5 m/s is pulled at 5 m/s, to keep up with a falling slope.
    if (Distance(groundPoint, self.Position()) > kNearTheGround) pull = std::max(pull, stickiness);
    self.SetPositionAndRotation(MoveTowards(self.Position(), groundPoint, pull * stickiness * time::Delta()),
                                Euler(0.f, EulerAngles(self.Rotation()).y, 0.f));
}

// The capsule has to ride up a kerb or a ramp, so it is not pulled down before one. A wall is no such thing: without
// the pull, whoever came down beside it would stay hanging where the ground ray first found the ground.
bool AnimationController::IsBeforeAStep() const {
    const auto isBlockedAt = [&](float height) {
        const Ray ahead{Self().Position() + kUp * height, Self().Forward()};
        return physics::CastRay(ahead, kStepRayLength, advancedSettings.GroundLayerMask).has_value();
    };
    // A kerb of 0.2 m stops the lower ray but not the upper, so it is a step. A tall wall stops
    // both, and open ground neither.
    return isBlockedAt(0.f) && !isBlockedAt(kHighestStep);
}

void AnimationController::SetFriction() {
    // High friction keeps someone who stands from sliding down a slope; without friction a moving
    // or falling body does not catch on what it touches.
    const bool standing = OnGround && !WantsToMove();
    coll->SetSurface(standing ? advancedSettings.highFrictionMaterial : advancedSettings.zeroFrictionMaterial);
    if (!standing) rbody->SetLocks(RotationLocks::All());
}

// Everyone obeys the hero's form, not just the player.
void AnimationController::ApplyVelocity() {
    switch (PlayerController::instance->playerEnum) {
        case PlayerEnum::Robot: return rbody->SetVelocity(velocity);
        // What the step worked out in `velocity` is dropped. Half the forward amount flies at 7.5
        // m/s, and none at all hovers.
        case PlayerEnum::Eagle: return rbody->SetVelocity(Self().Forward() * forwardAmount * kEagleSpeed);
        // The body keeps the velocity it has.
        case PlayerEnum::Car: return;
    }
}

}  // namespace KavoGame::Character::CharacterController
