#pragma once

#include <string>

#include "engine/scene/layers.h"
#include "game/camera_input/input/filters.h"
#include "game/character/human.h"
#include "game/character/stats/stats_manager.h"

namespace engine {
class SoundSource;
class Collider;
class NavigationAgent;
class Renderer;
struct Material;
}  // namespace engine

namespace game {
class DontGoThroughThings;
class PlayerController;
}  // namespace game

namespace KavoGame::Character {
class CharacterSensor;
class PlayerInteractionsManager;
}  // namespace KavoGame::Character

namespace KavoGame::Character::Modes {
class CameraMode;
}

namespace KavoGame::Character::Input {
class InputManager;
}

namespace KavoGame::Shop {
class PlayerStoreProfile;
}

namespace KavoGame::Vehicle {
class DrivableVehicle;
}

namespace KavoGame::Weapon {
class Weapon;
}

namespace KavoGame::Character::CharacterController {

/// The player's character. Each fixed step it reads the controls, spends or refills stamina, chooses a stance and with
/// it the camera's parameters, attacks, and tells the body where to go. `PlayerInitializer` starts it.
class Player final : public Human {
public:
    /// Sprinting beats aiming, and aiming beats crouching.
    enum class MoveState { Default, Aim, Crouch, Sprint };

    /// What the quality level chooses from.
    struct PlayerSkin {
        engine::Ref<engine::Renderer> renderer;
        engine::Asset<engine::Material> highMaterial;
        engine::Asset<engine::Material> lowMaterial;
    };

    /// How the player leaves a vehicle that does not stop.
    struct JumpOut {
        bool canWakeUp = true;
        float animationTimeLength = 0.f;  ///< seconds for which it is carried along
        bool isReplaceOnRagdoll = true;
        /// The camera stays with the vehicle for that time.
        bool lookOnVehicleFirst = true;
        bool jumpInAir = false;
        /// It ends facing the way that it came.
        bool revertYRotateOnFinish = false;
    };

    /// Seconds from the last sprint or jump until stamina refills.
    static constexpr float StaminaRefillDelayTimeout = 1.5f;

    Stats::StatsManager stats;
    PlayerSkin playerSkin;
    /// Authored for the sounds of a tiring player; nothing plays on it yet.
    engine::Ref<engine::SoundSource> StaminaAduioSource;
    /// The name of a weapon's object. If the player has none of that name, it starts with its first.
    std::string StartingWeaponName = "M4MB";
    /// Swaps walking and running.
    bool WalkByDefault = false;
    /// Off, the head keeps to the body.
    bool LookInCameraDirection = true;
    /// Stamina for each second, and for each jump. With less than that in hand, a sprint or a jump is refused.
    float StaminaPerSprint = 0.4f;
    float StaminaPerSwim = 0.4f;
    float StaminaPerJump = 5.f;
    /// Seconds that are left until stamina refills.
    float StaminaRefillDelay = StaminaRefillDelayTimeout;

    engine::Ref<engine::NavigationAgent> agent;
    /// These are found by `Initialization` unless authored.
    engine::Ref<engine::Collider> collider;
    engine::Ref<engine::Body> rigidbody;
    engine::Ref<Character::CharacterSensor> CharacterSensor;
    engine::Ref<game::DontGoThroughThings> dontGoThroughThings;

    /// It is walking by itself to that point beside a vehicle.
    bool MoveToCar = false;
    engine::Ref<engine::Object> CarToMove;
    /// What bars a vehicle's door.
    engine::LayerMask BlockedLayerMask;
    /// Its hit box in a vehicle without armour, and the one that is in use.
    engine::Template DriverStatusPrefab;
    engine::Ref<HitEntity> InitiatedDriverStatus;

    MoveState Stance() const { return state; }

    void Initialization() override;
    /// Takes on what has been upgraded, with full health and stamina.
    void UpdateStats();

    // Belongings

    /// Never goes below 0.
    void ChangeMoney(int count);
    void AddHealth(float amount);
    /// Each adds one cartridge.
    void AddAmmo(Weapon::RangedWeaponType type);
    void AddAmmoForCurrentWeapon();
    bool CheckIsPlayerWeapon(engine::Ref<Weapon::Weapon> weapon) const;
    void LostCurrentWeapon();
    void LostHalfOfAllWeapon();

    // Vehicles. `PlayerInteractionsManager` decides when.

    /// Alive, and neither in a seat nor on its way out of one.
    bool IsOnFoot() const { return IsRunning() && !Dead; }
    void StopWalkingToCar();
    /// `force` throws a driver out. After a `crash`, or with the door barred, it is put outside at once.
    void GetInOutVehicle(bool isInOut, bool force, Vehicle::DrivableVehicle& vehicle, bool crash);
    void JumpOutFromVehicle(const JumpOut& jump);
    /// Takes or returns its hit box.
    void ProceedDriverStatus(Vehicle::DrivableVehicle& vehicle, bool isGettingIn);

    // Life and death

    /// The player swims, and drowns only in a vehicle or when its stamina has run out.
    void Drowning(float waterHight, float damageCounter) override;
    void OnDie() override;
    void OnDieEventCaller() override { OnDieAction(false); }
    /// Also puts body, animator and camera back in order, wherever it died.
    void Resurrect() override;
    /// The player is never swapped for a ragdoll.
    engine::Ref<engine::Object> ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) override;
    void BakeRootModelOnPose(const engine::Object& newPose) const { CopyTransformRecurse(newPose, *rootModel); }

private:
    static constexpr std::string_view kFists = "Fist";
    static constexpr int kFilterSamples = 10;

    /// What the controls ask for in one step.
    struct Inputs {
        engine::Vec2 moveInput;
        bool crouch = false;
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
    };

    void OnStart() override;

    // The step
    void OnStep() override;
    void SwitchWeaponOnRelease();
    void Swim();
    void ReadInputs();
    void ProceedStamina();
    void RefuseWithoutStamina(bool& request, float cost);
    void SpendStamina(float amount);
    void ChangeStaminaForJump() { SpendStamina(StaminaPerJump); }
    void ApplyPace();
    void WatchOwnDeath();
    AttackState AttackIfAsked();
    MoveState WantedStance(const AttackState& attack) const;
    void TakeStance(MoveState stance, const AttackState& attack);
    void MoveBody(const AttackState& attack);

    // The seat
    void MoveToCarFunction(engine::Vec2 moveInput);
    void WalkToCar(engine::Vec2 moveInput);
    engine::Vec3 SmoothVelocityVector(engine::Vec3 v) { return Input::SmoothedHeading(velocityFilter, v); }
    void TakeTheWheel();
    void SetSeated(bool seated);
    void EnterToVehicleInstantly(Vehicle::DrivableVehicle& vehicle);
    void ForcedOutOfTheVehicle(engine::Vec3 offset, Vehicle::DrivableVehicle& vehicle);
    engine::Routine ApplyOffset(engine::Vec3 offset);
    void PutAt(engine::Vec3 position);
    engine::Routine PlayJumpOut(JumpOut jump, engine::Ref<Vehicle::DrivableVehicle> vehicle);

    void SetUpHealth();
    void OnContactEnter(const engine::Contact& contact) override;
    void OnCollisionSpecific(const engine::Contact& contact) override;
    void VelocityCheck() override;
    void OnFallImpact(float velocity);
    void OnFallImpactSuperhero(float velocity);
    void OnDieAction(bool notDie);
    void DropPickup() override {}
    void OnDieSpecific() override;
    void RestoreCamera();

    static inline int smallDynamicLayerNumber = -1;  // looked up by the first player that runs

    engine::Ref<game::PlayerController> _playerController;
    engine::Vec3 lookPos;
    engine::Ref<engine::Object> cam;
    engine::Vec3 camForward;  // level, and of length 1
    engine::Vec3 move;        // in the world; a length of 1 is a run
    engine::Ref<Input::InputManager> inputManager;
    Inputs inputs;
    engine::Ref<Modes::CameraMode> mode;  // the camera's, as it was at the start of the step
    engine::Ref<PlayerInteractionsManager> playerInteractionsManager;
    MoveState state = MoveState::Default;
    float prevSwitchWeapon = 0.f;
    engine::Ref<Shop::PlayerStoreProfile> playerProfile;  // where its money is kept
    float MoveToCarTimer = 0.f;                           // seconds
    Input::InputFilter velocityFilter{kFilterSamples, 1.f};
};

}  // namespace KavoGame::Character::CharacterController
