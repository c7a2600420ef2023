#include "content/art/effects/effects.h"
#include "content/art/effects/hero_effects.h"
#include "content/art/people/motion/hero_moves.h"
#include "content/layers.h"
#include "content/templates/hero/parts.h"
#include "engine/physics/physics.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/mission/hero/burning.h"
#include "game/mission/hero/fireball_controll.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hero/timer_manager.h"

namespace content::hero {

using namespace engine;

namespace {

/// A fireball flies on along the line from the skill's camera to its launch point, so these fan out over the ground
/// from 7 to 15 m ahead: left, right, wider left, wider right, and the last down the middle.
constexpr Vec3 kLaunchPoints[people::kFireballCount] = {
    {-0.8f, 2.2f, 1.2f}, {0.8f, 2.2f, 1.2f}, {-1.7f, 2.65f, 1.2f}, {1.7f, 2.65f, 1.2f}, {0.f, 2.95f, 1.2f}};
constexpr Vec3 kSkillCamera{0.f, 4.8f, -6.f};
constexpr float kSkillCameraPitch = 21.f;

void AddFireball(game::PlayerController& hero, int id) {
    Object& ball = Place(effects::Fireball()).SetLayer(layer::kProjectile).SetActive(false);
    ball.Add<Body>().SetGravity(false).SetInterpolated(false);
    ball.Add<SphereCollider>(0.45f);
    SoundWhenShown(ball, Sound::Fireball);
    auto& flight = ball.Add<game::FireballControll>();
    flight._speed = 0.4f;
    flight._player = hero;
    flight.id = id;

    hero._fireball.emplace_back(flight);
    hero._transformFireball.emplace_back(hero.Self().AddChild("LaunchPoint", kLaunchPoints[id]));
    hero._effFireball.emplace_back(Place(effects::FireballBurst()).SetActive(false));
}

void AddSprint(game::PlayerController& hero) {
    Object& root = hero.Self();
    hero.speedSprintMul = 1.35f;  // any faster, and running into something would count as a crash
    hero.sprintEffect->SetParent(hero._boxRobot);
    SoundWhenShown(*hero.sprintEffect, Sound::Dash);

    Object& shield = hero.sprintEffect->AddChild("Shield").SetLayer(layer::kCollisionSensor);
    shield.Add<SphereCollider>(1.f).SetTrigger(true);
    shield.Add<game::ShieldSprint>().dmg = 60;

    auto& trail = root.Add<game::FireTrailPrintHandler>();
    trail.FireTrail = Place(effects::FireTrail(), hero._boxRobot);
    trail.Particles = {effects::OnDemand(*trail.FireTrail)};
    hero._animatorControl->JumpEvent.Add(trail, &game::FireTrailPrintHandler::DeActivateTrail);
}

}  // namespace

void AddSkills(game::PlayerController& hero) {
    Object& root = hero.Self();
    hero.layerObjectSlam = LayerMask::Of({layer::kCharacter, layer::kSmallDynamic, layer::kBigDynamic});
    hero.radiusSlam = 10.f;
    hero.radiusGrounded = 5.f;
    hero._radiusEmberjetSkill = 4.5f;
    hero.targetCamSlam = root.AddChild("SkillCamera", kSkillCamera, Euler(kSkillCameraPitch, 0.f, 0.f));
    hero.timeCamSlam = 0.35f;

    hero.chargeEffect = Place(effects::Charge(), hero._listObj[kBack]).SetActive(false);
    hero.slamSkillEffect = Place(effects::GroundSlam()).SetActive(false);
    hero.groudEffect = Place(effects::Landing()).SetActive(false);
    for (int id = 0; id < people::kFireballCount; ++id) AddFireball(hero, id);
    AddSprint(hero);

    // Beside the animator, whose landing calls for it.
    auto& slowMotion = root.Add<game::TimerManager>();
    slowMotion.slowdownFactor = 0.2f;
    slowMotion.slowdownLength = 1.2f;
}

}  // namespace content::hero
