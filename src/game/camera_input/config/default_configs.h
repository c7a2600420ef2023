#pragma once

#include "game/camera_input/config/config.h"

// One class for each camera mode, which finds it on its own object. Unless others are named, its only set is "Default".
namespace KavoGame::Character::Config {

/// On foot: "Default", "Crouch", "Aim", "Sprint", "Ragdoll", "MeleeAim" and "WallClimb".
class ThirdPersonConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

/// "Default", "Bike", "Tank" and "Helicopter".
class CarConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

/// "Default" and "Glide".
class FlyConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

/// "Default" and "Crouch".
class FPSConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

/// "Default" and "Interior".
class RPGConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

class RTSConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

class OrbitConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

class DeadConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

class DebugConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

class LookAtConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

class EmptyConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

/// Of `CameraCollision`, not of a mode.
class CollisionConfig final : public Config {
    NamedList<ParamSet> DefaultParams() const override;
};

}  // namespace KavoGame::Character::Config
