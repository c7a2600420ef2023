#pragma once

#include "engine/base/event.h"
#include "engine/physics/queries.h"
#include "game/character/attack_state.h"
#include "game/character/locomotion/obstacle_helper.h"
#include "game/core/vehicle_type.h"

namespace engine {
class Animator;
}
namespace game {
class ClimbingSensors;
}
namespace RopeNamespace {
class Rope;
}
namespace KavoGame::Weapon {
class WeaponController;
}

namespace KavoGame::Character::CharacterController {

class Player;

/// Moves the body of a humanoid, the player's or anyone else's. Its owner hands it a request each step, which it turns
/// into a state, velocities and animator parameters; on the ground it is the animator's root motion that sets the pace.
///
/// It sits beside a body, a capsule and an animator, and does nothing until it is initialised. Each concern has a
/// source file of its own: docs/locomotion.md shows how they fit together.
class AnimationController final : public engine::Component {
public:
    enum class AnimState {
        Move,  ///< standing, walking, running, swimming and falling
        MoveAim,
        Crouch,
        Death,
        Obstacle,  ///< vaulting
        Jump,      ///< until the fall has gathered speed
        WallClimb,
        RopeFly,  ///< anything to do with the rope
    };

    enum class RopeShootState { FlyStarting, DragStarting, Flying, Default };

    /// What the owner asks for in one step.
    struct Input {
        /// Where to go, in the world; a length of 1 is a run.
        engine::Vec3 camMove;
        /// The stick itself: x sideways, y forward.
        engine::Vec3 inputMove;
        engine::Vec3 lookPos;
        bool crouch = false;
        /// Also vaults, and lets go of a wall or the rope.
        bool jump = false;
        bool die = false;
        /// Leaves `Death`.
        bool reset = false;
        bool smoothAimRotation = false;
        bool aimTurn = false;
        bool sprint = false;
        bool isOnWater = false;
        bool shootRope = false;
        CharacterController::AttackState AttackState;
    };

    /// A way into a vehicle, or out of one.
    struct VehicleMove {
        Vehicle::VehicleType vehicleType = Vehicle::VehicleType::Car;
        bool isGettingIn = false;
        /// A driver is thrown out first.
        bool force = false;
        /// See `DrivableVehicle::PointOnTheLeft`.
        bool isLeft = false;
        bool jump = false;
        bool jumpInAir = false;
    };

    struct LookAtWeights {
        float weight = 1.f;
        float bodyWeight = 0.2f;
        float headWeight = 2.5f;
        /// The heads have no eyes of their own to turn, so nothing reads it.
        float eyesWeight = 0.f;
        /// 0 allows a half turn, 1 none.
        float clampWeight = 0.5f;
    };

    /// Where hands and feet are pinned, and what elbows and knees point at. Any may be empty.
    struct IkTargets {
        engine::Ref<engine::Object> RightHand, LeftHand, RightElbow, LeftElbow;
        engine::Ref<engine::Object> RightFoot, LeftFoot, RightKnee, LeftKnee;
    };

    struct AdvancedSettings {
        /// Degrees a second for each radian that is left to turn.
        float stationaryTurnSpeed = 180.f;
        float movingTurnSpeed = 360.f;
        float crouchHeightFactor = 0.6f;
        /// Someone who stands turns once the look point is more than this many degrees to the side.
        float autoTurnThresholdAngle = 100.f;
        float autoTurnSpeed = 2.f;
        engine::Surface zeroFrictionMaterial;
        engine::Surface highFrictionMaterial;
        /// Seconds from landing to the next jump.
        float jumpRepeatDelayTime = 0.25f;
        float runCycleLegOffset = 0.2f;
        engine::LayerMask GroundLayerMask;
        /// How hard the body is pulled onto ground that was found below it.
        float groundStickyEffect = 1.f;
        /// The smoothing time of the pull onto an obstacle, in frames.
        float climbVelocityLow = 1.f;
        float climbVelocityMedium = 1.f;
        LookAtWeights IdlelookAtWeights;
        LookAtWeights AimlookAtWeights;
    };

    using Jumping = engine::Event<>;
    /// Is given the speed of the fall.
    using OnFallImpact = engine::Delegate<float>;

    AnimationController();

    // Authored values. Speeds are in metres a second, forces in newtons, impulses in newton seconds, times in seconds.

    float moveSpeedMultiplier = 1.f;
    float animSpeedMultiplier = 1.f;
    AdvancedSettings advancedSettings;
    IkTargets IkMerarig;
    engine::LayerMask ObstaclesLayerMask;
    /// When it is not authored, the first at or below the object.
    engine::Ref<engine::Animator> MainAnimator;
    /// What is tilted in a glide.
    engine::Ref<engine::Object> CharacterModel;
    /// When set, it is looked at instead of the request's look point.
    engine::Ref<engine::Object> lookTarget;

    float jumpPower = 12.f;
    float airSpeed = 6.f;
    float airControl = 2.f;
    /// The extra gravity is a force, so a heavy body hardly feels it. With `useRope` the next two take its place.
    float gravityMultiplier = 2.f;
    float jumpGravityMultiplier = 2.f;
    float fallGravityMultiplier = 50.f;
    float jumpToFallSpeed = 3.f;
    float fallToGlideSpeed = 10.f;
    float MinHeightForGlide = 5.f;
    float superheroAirSpeed = 5.f;
    float superheroFastAirSpeed = 10.f;
    float maxGlideAngle = 45.f;
    bool useSuperheroLandings = false;

    bool EnableClimbWalls = false;
    /// Keeps a climber pressed to the wall.
    float ClimbingForwardSpeed = 3.f;
    float JumpOffTheWallForce = 500.f;
    /// The sine of the largest angle by which a wall may lean.
    float climbDotParameter = 0.5f;

    /// Also chooses a hero's way through the air: no steering, a long rise and a quick fall.
    bool useRope = false;
    engine::Ref<RopeNamespace::Rope> rope;
    engine::LayerMask WallsLayerMask;
    engine::LayerMask DoNotShootThroughThisLayerMask;
    engine::LayerMask DragLayerMask;
    float maxRopeXZDistance = 100.f;
    float ropeStartForce = 1000.f;
    float ropeForce = 800.f;
    float flyStartDelay = 0.4f;
    float dragDelay = 0.5f;
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float dragVerticalSpeedComponent = 5.f;
    /// From the point that is flown to, to where the line is drawn to.
    engine::Vec3 targetOffset = engine::kUp;
    float cooldownTime = 1.f;
    float StaminaCost = 0.f;

    // What others listen to, read and write

    /// Also raised when the rope lifts the player off the ground.
    Jumping JumpEvent;
    OnFallImpact OnFallImpactCallback;
    AnimState animState = AnimState::Move;
    /// A swimmer counts as on the ground.
    bool OnGround = true;
    /// Set by the animation event "StartTweak"; whoever acts on it clears it.
    bool tweakStart = false;
    /// While a clip for getting into or out of a vehicle plays, root motion is ignored.
    bool isGetinOutState = false;

    /// Finds its components, and takes over the skeleton of the model's own animator, which it destroys.
    void Initialization();
    /// Only finds its components.
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    /// Reads the player's attack speeds again.
    void UpdatePlayerStats();
    void SetAnimator(engine::Ref<engine::Animator> newAnimator) { MainAnimator = newAnimator; }

    void Move(const Input& controllerInput);
    /// Forgets the last request and stands still. It does not leave `Death`; `ClimbEnd` does.
    void Reset();
    /// Ends a vault, and any other state: the humanoid is solid, has weight and is in `Move`.
    void ClimbEnd();

    /// Plays it. Some way into a way out, the player has control again.
    void GetInOutVehicle(const VehicleMove& move);
    /// Plays a driver's way out, from the seat.
    void StartInCar(Vehicle::VehicleType vehicleType, bool force, bool driverDead);
    void SetGetInTrigger();

    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    RopeShootState RopeState() const { return ropeState; }
    bool gliding() const { return _gliding; }
    /// The first glide of a fall hands the camera to its fly mode.
    void gliding(bool value);
    bool hasWall() const { return _hasWall; }
    /// A change of it gives the camera the set of parameters for a wall, or its usual one.
    void hasWall(bool value);
    /// Whether a vault or the lift over a ledge is carrying the body through the corner of something solid.
    bool IsCuttingACorner() const { return animState == AnimState::Obstacle || tweening; }

    bool CanShootInCurrentState() const { return OnGround && !IsIn(AnimState::WallClimb, AnimState::RopeFly); }
    bool NeedSpeedCheckInCurrentState() const { return OnGround && !IsIn(AnimState::RopeFly); }
    bool CanJump() const;
    bool CanClimb() const { return input.jump && OnGround && IsIn(AnimState::Move, AnimState::MoveAim); }
    bool CanRotate() const { return IsIn(AnimState::Move, AnimState::Crouch); }
    bool ShouldStickToTheGround() const { return !IsIn(AnimState::Jump, AnimState::WallClimb, AnimState::RopeFly); }
    bool IsClimbAngle(engine::Vec3 normal) const { return std::abs(normal.y) < climbDotParameter; }

    /// The speed that a pull gives from this far away. It is largest at 50 m, and pushes away beyond about 99.
    static float ForceScale(float distance);

private:
    static constexpr int BaseLayer = 0;

    bool IsIn(auto... states) const { return ((animState == states) || ...); }
    bool IsPlaying(engine::Symbol state) const;

    void OnRootMotion() override;
    void OnInverseKinematics(int layer) override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override { FaceWall(contact); }

    // The step, on the ground
    void ComponentInitialize();
    void SetUpAnimator();
    void UpdateAnimState();
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ApplyExtraTurnRotation();
    void ScaleCapsuleForCrouching();
    void PreventStandingInLowHeadroom();
    void GroundCheck();
    std::optional<engine::physics::Hit> GroundWithin(float reach) const;
    void StandOn(engine::Vec3 groundPoint);
    bool IsBeforeAStep() const;
    void SetFriction();
    void ApplyVelocity();
    bool WantsToMove() const { return input.camMove != engine::kZero; }

    // The animator
    void UpdateAnimator();
    void ShowGait();
    void ShowLifeOrDeath();
    void ShowRunCycle();
    void ShowAttack();
    void TurnToAim();

    // Vehicles
    void StartTweak() { tweakStart = true; }
    float ExitTime() const;
    void ExitAnimEndDelay(float delay);
    void ExitAnimEnd();

    // The air
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    bool EnoughHeightForGlide() const;
    void Glide();
    void StartFlyCamera(bool fast);
    void EndFlightLook();

    // Vaults
    void CheckForObstacles();
    void ClimbStart();
    void PullOntoObstacle();

    // Walls
    void WallClimbCheck();
    void CheckClimbSensors();
    void LiftOverLedge();
    void TakeHold();
    void JumpOffTheWall();
    void FaceWall(const engine::Contact& contact);
    void ClimbWithAnimation();

    // The rope
    void HandleRopeStage();
    bool RopeHasCooledDown() const;
    bool RopeAnimationsFinished() const;
    void ShootRope();
    bool CatchOnSomething(const engine::Ray& aim, float reach);
    void BeginRopeStage(RopeShootState stage, engine::Symbol trigger);
    void BeginFlyStage();
    void BeginDragStage();
    void FlyStart();
    void Fly();
    void FlyReshoot();
    void FlyFinish();
    void FlyCancel();
    void DropRope();
    void Drag();
    void Push(engine::Body& r, float directionMultiplier, float upMultiplier, engine::Vec3 offset) const;
    engine::Vec3 targetDirection() const;
    float targetDistance() const;

    engine::Ref<engine::Body> rbody;
    engine::Ref<engine::Collider> coll;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<Weapon::WeaponController> weaponController;
    engine::Ref<game::ClimbingSensors> climbingSensors;
    bool isPlayer = false;
    engine::Ref<Player> player;  // empty for everyone else
    float originalHeight = 0.f;

    Input input;
    bool hasInput = false;
    engine::Vec3 lookPos;
    engine::Vec3 velocity;   // worked on during a step, and given to the body at its end
    float turnAmount = 0.f;  // radians
    float forwardAmount = 0.f;
    float strafeAmount = 0.f;
    float lastAirTime = 0.f;
    bool _gliding = false;
    bool flyCameraEnabled = false;

    bool meleePerformed = false;
    float fistsAttackSpeedMultipler = 1.f;
    float meleeWeaponAttackSpeedMultipler = 1.f;

    CharacterController::Obstacle obstacle;
    engine::Vec3 obstacleVelocity;
    bool climbTrigger = false;        // a vault is yet to be given to the animator
    engine::Symbol climbTriggerHash;  // and this is its trigger
    float climbVelocity = 1.f;
    bool startClimbEvent = false;

    bool _hasWall = false;
    engine::Vec3 WallNormal;
    bool tweening = false;     // being lifted over a ledge
    bool reverseTurn = false;  // in a corner

    RopeShootState ropeState = RopeShootState::Default;
    engine::physics::Hit target;
    engine::Vec3 movingTargetOffset;
    float startTime = 0.f;
    float cooldownStartTime = 0.f;
};

}  // namespace KavoGame::Character::CharacterController
