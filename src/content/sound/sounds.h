#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"

namespace content {

/// Every sound of the game. Each is baked at its own place in the mix, so a source's volume can stay at 1. "Loop" marks
/// those that repeat without a seam, and "takes" those of which `Takes` gives several.
enum class Sound {
    // Interface and pick-ups
    Click,
    Back,
    PanelOpen,
    Denied,
    MoneyPickUp,
    CoinPickUp,
    HealthPickUp,
    AmmoPickUp,
    ItemPickUp,

    // Jingles
    Logo,
    QuestStart,
    Reward,
    LevelUp,
    Victory,
    Defeat,

    // Bodies
    Footstep,       ///< takes
    RobotFootstep,  ///< takes
    SwimStroke,     ///< takes
    Splash,
    Jump,
    Landing,
    HardLanding,
    BodyFall,
    RopeShoot,
    WebShot,

    // Blows and hits
    Swing,  ///< takes; a fist or a foot through the air
    ClubSwing,
    BladeSwing,
    Punch,  ///< takes
    Kick,
    ClubHit,
    BladeHit,
    MetalHit,   ///< takes; also a kicked car
    WoodHit,    ///< also a kicked prop
    BulletHit,  ///< takes
    Ricochet,   ///< takes
    WaterHit,   ///< takes; a shot into water
    CrateBreak,
    Explosion,  ///< takes
    BigExplosion,
    Fire,  ///< loop

    // Guns
    Pistol,
    Revolver,
    HeavyPistol,
    SubmachineGun,
    AssaultRifle,
    Carbine,
    MachineGun,
    Minigun,
    Shotgun,
    ShortShotgun,
    CombatShotgun,
    GrenadeLauncher,
    RocketLauncher,
    Cannon,
    Blaster,
    LaserGun,
    Railgun,
    Fireball,
    MagazineReload,
    ShellReload,
    HeavyReload,
    EnergyReload,

    // The hero's powers
    TransformToRobot,
    TransformToCar,
    TransformToEagle,
    RobotGun,   ///< loop
    LaserBeam,  ///< loop
    SlamStart,
    Slam,
    Dash,
    WingFlap,
    EagleCry,
    FlightWind,  ///< loop

    // Vehicles. The engines are loops made for pitches from 0.35 to 2; for a rotor, 1 is full speed.
    CarEngine,
    SportsEngine,
    TruckEngine,
    RobotEngine,
    BikeEngine,
    TankEngine,
    Rotor,
    GearShift,
    Nitro,  ///< loop
    Skid,   ///< loop
    Horn,   ///< takes
    Siren,  ///< loop
    DoorOpen,
    DoorClose,
    CarBump,   ///< takes
    CarCrash,  ///< takes
    CarHitsCar,
    CarHitsBody,

    // Voices, all in takes
    ManAlarm,
    ManAttack,
    ManPanic,
    ManHurt,
    ManDeath,
    WomanPanic,
    WomanHurt,
    PoliceAlarm,
    PoliceAttack,
    ZombieGroan,
    ZombieAttack,
    BossRoar,

    // Ambience: loops in stereo, but for the train
    Streets,
    Park,
    Harbour,
    Yard,
    MetroStation,

    // Music. A clip's name is its title. The first three loop; the rest have an ending.
    CityMusic,
    DrivingMusic,
    TimedQuestMusic,
    MenuTheme,
    MenuLounge,
    RadioFunk,
    RadioRock,
    RadioReggae,

    Count,  ///< not a sound
};

/// The sound, or the first of its takes. Asking is cheap: no samples are read until it is heard.
engine::Asset<engine::SoundClip> ClipOf(Sound sound);
/// All its takes: versions that differ a little, for what is heard again and again.
const std::vector<engine::Asset<engine::SoundClip>>& Takes(Sound sound);

}  // namespace content
