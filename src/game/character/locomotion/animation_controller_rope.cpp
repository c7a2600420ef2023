// The player's grappling rope: it flies the player to a wall, or yanks something loose towards the player.

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/contact.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/aiming/target_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/rope/rope.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "game/npc_weapons/ragdolls/ragdoll_status.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/world/props/pseudo_dynamic_object.h"

namespace KavoGame::Character::CharacterController {

using namespace engine;

namespace {

constexpr float kShortestShot = 1.f;   // metres from the camera
constexpr float kHopSpeed = 10.f;      // metres a second, off the ground while the rope uncoils
constexpr float kGapToTheWall = 0.5f;  // metres
constexpr float kLightYank = 6.f;      // times the pull of `ForceScale`, and times the lift
constexpr float kHeavyYank = 1.5f;     // times the pull

/// From the camera through the crosshair, or through the middle of a screen that has none.
Ray AimingRay() {
    const Camera& camera = *CameraManager::Instance().EngineCamera;
    // Without it, the rope would bring down a demo scene, whose players have no crosshair.
    const Ref<TargetManager> aiming = TargetManager::Instance();
    return aiming ? camera.RayThroughScreen(Vec2{aiming->CurrCrosshairPosition()})
                  : camera.RayThroughViewport({0.5f, 0.5f});
}

}  // namespace

// Starts a shot when one is asked for and possible, then passes each step to the handler of the
// current stage. AnimState::RopeFly covers the whole use of the rope, a drag as well as a flight,
// while ropeState tells the stages apart.
void AnimationController::HandleRopeStage() {
    EndFlightLook();
    if (animState != AnimState::RopeFly) {
        // Whatever ended the flight, the rope would hang on, and the body stay tilted along it.
        if (ropeState != RopeShootState::Default) DropRope();
        // A rope shot in the middle of a vault would end it with the hero's collider off, inside what he vaults onto.
        if (!input.shootRope || !RopeHasCooledDown() || animState == AnimState::Obstacle) return;
        if (animState == AnimState::WallClimb) JumpOffTheWall();
        // Entered before it is known whether the rope will catch. ShootRope(), reached through the
        // Default case below in this same call, goes back to Move on a miss.
        animState = AnimState::RopeFly;
    }

    switch (ropeState) {
        case RopeShootState::FlyStarting: return FlyStart();
        case RopeShootState::DragStarting: return Drag();
        case RopeShootState::Flying: return Fly();
        case RopeShootState::Default:
            if (input.shootRope) ShootRope();
    }
}

bool AnimationController::RopeHasCooledDown() const {
    return time::Now() - cooldownStartTime > cooldownTime;
}

bool AnimationController::RopeAnimationsFinished() const {
    return !IsPlaying("RopeDrag") && !IsPlaying("Fail");
}

void AnimationController::ShootRope() {
    if (RopeAnimationsFinished()) {
        if (!RopeHasCooledDown()) return;
        // The wait begins with the shot, so a miss costs it too. Stamina is dealt with in
        // BeginRopeStage(), which only a catch reaches.
        cooldownStartTime = time::Now();

        const Ray aim = AimingRay();
        // maxRopeXZDistance limits the horizontal range, so a sloping ray may be longer. The
        // arcsine of the upward part is the slope, and dividing by its cosine stretches the reach:
        // at 60 degrees the cosine is 0.5 and the reach doubles.
        const float reach = maxRopeXZDistance / std::cos(std::asin(Dot(aim.direction, kUp)));
        Self().SetRotation(LookRotation(Flat(aim.direction)));
        if (CatchOnSomething(aim, reach)) return;

        rope->ShootFail(aim.direction, reach, ropeExpandTime, ropeStraighteningTime);
        if (OnGround) MainAnimator->SetTrigger("RopeFail");
    }
    // Reached after a miss, and also when a drag or fail animation is still playing. In both cases
    // the character must leave RopeFly, where he has no gravity.
    ropeState = RopeShootState::Default;
    animState = AnimState::Move;
}

// Goes through the hits in the order they come and settles on the first one the rope can use.
// Returns false when a blocking layer comes first or nothing fits.
bool AnimationController::CatchOnSomething(const Ray& aim, float reach) {
    const LayerMask seen = WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask;
    for (const physics::Hit& hit : physics::CastRayThrough(aim, reach, seen)) {
        const int layer = hit.object->Layer();
        // Tested before the catchable layers, so an object whose layer is in both masks still
        // blocks the shot.
        if (DoNotShootThroughThisLayerMask.Contains(layer)) {
            log::Info("AC k ShootRope me breakkkk ..");
            return false;
        }
        // The ray starts at the camera, so it can meet the player himself or something right in
        // front of the lens. These are passed over and do not stop the rope.
        if (hit.object->Tag() == Symbol{"Player"} || hit.distance <= kShortestShot) continue;

        // Stored before the hit is known to be of use, since the stages started below read target.
        // A later hit overwrites it.
        target = hit;
        if (WallsLayerMask.Contains(layer) && IsClimbAngle(hit.normal)) {
            rope->ShootTarget(target.point + targetOffset, ropeExpandTime, ropeStraighteningTime);
            BeginFlyStage();
            return true;
        }
        // Dragging needs firm ground; in the air only walls can be caught.
        if (DragLayerMask.Contains(layer) && OnGround) {
            movingTargetOffset = target.point - target.object->Position();
            rope->ShootMovingTarget(*target.object, movingTargetOffset, ropeExpandTime, ropeStraighteningTime);
            BeginDragStage();
            return true;
        }
    }
    return false;
}

void AnimationController::BeginRopeStage(RopeShootState stage, Symbol trigger) {
    player->stats.stamina.SetAmount(-StaminaCost);
    // Both flyStartDelay and dragDelay are counted from here.
    startTime = time::Now();
    ropeState = stage;
    MainAnimator->SetTrigger(trigger);
}

void AnimationController::BeginFlyStage() {
    if (ropeState != RopeShootState::Default) return;
    rbody->SetGravity(false);
    BeginRopeStage(RopeShootState::FlyStarting, "ShootRopeFly");
    if (!OnGround) return;
    velocity.y = kHopSpeed;
    // Must be cleared along with the hop, because Fly() cancels the flight as soon as it finds
    // OnGround set.
    OnGround = false;
    JumpEvent();
}

void AnimationController::BeginDragStage() {
    if (ropeState != RopeShootState::Default) return;
    BeginRopeStage(RopeShootState::DragStarting, "ShootRopeDrag");
}

void AnimationController::FlyStart() {
    if (time::Now() - startTime <= flyStartDelay) return;
    // With a wall already at hand there is nothing to fly to, so climbing begins at once. The
    // trigger is withdrawn, or the flight animation could still start during the climb. The stage
    // is still FlyStarting here; the next HandleRopeStage() finds it outside RopeFly and resets it
    // through DropRope().
    if (_hasWall) {
        MainAnimator->ClearTrigger("ShootRopeFly");
        animState = AnimState::WallClimb;
        rope->Disable();
        return;
    }
    // Stops the hop or an earlier fall first, so that the impulse alone sets the direction of the
    // flight.
    rbody->SetVelocity(velocity = kZero);
    StartFlyCamera(true);
    rbody->AddForce(targetDirection() * ropeStartForce, engine::Push::Impulse);
    ropeState = RopeShootState::Flying;
}

void AnimationController::Fly() {
    Self().SetRotation(LookRotation(targetDirection()));
    rbody->AddForce(targetDirection() * ropeForce);
    // With the target below and the body still rising, only the horizontal part is kept, so the
    // player does not sail over it.
    if (target.point.y < Self().Position().y && rbody->Velocity().y > 0.f) velocity = Flat(rbody->Velocity());

    if (OnGround || _hasWall || input.jump) {
        FlyCancel();
    } else if (targetDistance() < rbody->Speed() * time::Delta()) {
        // The target is nearer than one step of travel: at 30 m/s and 0.02 s, that is 0.6 m.
        // Another step would overshoot it.
        FlyFinish();
    } else if (input.shootRope && RopeHasCooledDown()) {
        FlyReshoot();
    }
}

void AnimationController::FlyReshoot() {
    // Needed before the new shot, since both BeginFlyStage() and BeginDragStage() refuse to start
    // from any other stage. If the new shot misses, ShootRope() ends the flight by going to Move.
    ropeState = RopeShootState::Default;
    ShootRope();
}

void AnimationController::FlyFinish() {
    rbody->SetVelocity(velocity = kZero);
    ropeState = RopeShootState::Default;
    animState = AnimState::WallClimb;
    // Places the player half a metre out from the surface along its normal, facing the wall.
    Self().SetPositionAndRotation(target.point + target.normal * kGapToTheWall, LookRotation(-target.normal));
    rope->Disable();
}

void AnimationController::FlyCancel() {
    animState = AnimState::Move;
    DropRope();
}

/// Also rights the body, which in flight points along the rope.
void AnimationController::DropRope() {
    // When the body points straight up or down, no level heading is left to turn to, and the
    // rotation stays as it is.
    if (const Vec3 heading = Flat(Self().Forward()); !Near(heading, kZero)) Self().SetRotation(LookRotation(heading));
    ropeState = RopeShootState::Default;
    rope->Disable();
}

// Touching a wall in flight may come before Fly() finds the target in reach. The real point and
// normal then replace those aimed at, because FlyFinish() places the player by them.
void AnimationController::OnContactEnter(const Contact& contact) {
    if (ropeState != RopeShootState::Flying || !WallsLayerMask.Contains(contact.other.Self().Layer())) return;
    target.point = contact.Point();
    target.normal = contact.Normal();
    if (IsClimbAngle(target.normal)) {
        FlyFinish();
    } else {
        FlyCancel();
    }
}

void AnimationController::Drag() {
    if (time::Now() - startTime <= dragDelay) return;
    rope->Decrease();
    // Both states are reset before the yank, so each of the returns below leaves the rope stage
    // finished.
    animState = AnimState::Move;
    ropeState = RopeShootState::Default;

    const Ref<Object> caught = target.object;
    if (const auto prop = caught->Get<GlobalComponent::PseudoDynamicObject>()) {
        // Unlike a push, the pull keeps the way a prop that is already loose was going.
        const Vec3 pull = -targetDirection() * ForceScale(targetDistance()) + kUp * dragVerticalSpeedComponent;
        prop->ReplaceOnDynamic().AddForceAt(pull, target.point, engine::Push::VelocityChange);
        return;
    }
    const auto pedestrian = caught->Get<Enemy::DummyNPC>();
    if (pedestrian || caught->Get<Human>()) {
        // People are not pulled: a pedestrian is handed to InitSmartNpc(), and any other Human is
        // left as he is.
        if (pedestrian) pedestrian->InitSmartNpc(true, player, true);
        return;
    }
    // A small loose object has a body of its own and takes the strong yank at its position.
    // Otherwise the search goes up through the parents, which finds the vehicle when only a part
    // of it was caught.
    if (const Ref<Body> loose = caught->Get<Body>(); loose && caught->Layer() == layers::Named("SmallDynamic")) {
        if (const auto bone = caught->Get<Enemy::RagdollDamageReciever>()) bone->KnockDown();
        Push(*loose, kLightYank, kLightYank, kZero);
    } else if (const Ref<Body> whole = caught->GetInParents<Body>()) {
        if (const auto vehicle = whole->Self().Get<Vehicle::DrivableVehicle>()) vehicle->Unsettle(*player);
        Push(*whole, kHeavyYank, 1.f, movingTargetOffset);
    }
}

float AnimationController::ForceScale(float distance) {
    // Grows with distance, but ever more slowly: 8 at 10 m, 15 at 20 m, and a peak of 24 at 50 m,
    // beyond which it shrinks again.
    return distance - 1.f - 0.01f * Square(distance);
}

void AnimationController::Push(Body& r, float directionMultiplier, float upMultiplier, Vec3 offset) const {
    const Vec3 pull = -targetDirection() * ForceScale(targetDistance()) * directionMultiplier;
    const Vec3 lift = kUp * dragVerticalSpeedComponent * upMultiplier;
    // Cancels whatever motion the object had, so the yank has the same outcome whether it was at
    // rest or moving.
    r.SetVelocity(kZero);
    r.AddForceAt(pull + lift, r.Self().Position() + offset, engine::Push::VelocityChange);
}

Vec3 AnimationController::targetDirection() const {
    return Normalized(target.point - Self().Position());
}

float AnimationController::targetDistance() const {
    return Distance(target.point, Self().Position());
}

}  // namespace KavoGame::Character::CharacterController
