#pragma once

#include "content/sound/sounds.h"
#include "engine/scene/object.h"

namespace engine {
class Clip;
}  // namespace engine

namespace game {
class PlayerController;
class SpeedEffect;
}  // namespace game

// The steps of `AddHero`. Each fills in its share of the controller, and the components that go with it.
namespace content::hero {

/// The places on a robot at which the hero carries things, as indices of `PlayerController::_listObj`.
enum Attachment : std::size_t {
    kRightFist,
    kLeftFist,
    kRightBoot,
    kLeftBoot,
    kEyes,
    kWebHand,
    kRopeHand,
    kGunSight,
    kShieldArm,
    kBack,
    kLeftMuzzle,
    kRightMuzzle,
    kAttachmentCount,
};

/// The robots, eagles and cars, and the transformations between them.
void AddForms(game::PlayerController& hero);

/// The gun, the eye laser, the fists and feet and the web.
void AddArms(game::PlayerController& hero);

/// The slam, the fireballs, the landing and the sprint.
void AddSkills(game::PlayerController& hero);

game::SpeedEffect& AddSpeedLines();

// What the steps share

/// These two start anew each time that the object is switched on.
void PlayWhenShown(engine::Object& object, const engine::Clip& clip);
void SoundWhenShown(engine::Object& object, Sound sound, bool looping = false);

}  // namespace content::hero
