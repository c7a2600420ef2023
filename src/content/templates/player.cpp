/*
 * Assembles the player on foot. `BuildPlayer` starts with the model, because the body and the skin
 * are made from it, then adds the body, voice and weapons, and after them the `Player` component,
 * whose fields tie these parts together. The stats are filled from the same table that the upgrade
 * screen uses. The mission's `PlayerController` sits on the same root, and the initializer is
 * added at the end.
 */
#include "content/templates/player.h"

#include "content/art/effects/effects.h"
#include "content/art/people/cast.h"
#include "content/layers.h"
#include "content/sound/footfalls.h"
#include "content/templates/humanoid_body.h"
#include "content/templates/upgrades.h"
#include "content/templates/vehicles/fleet.h"
#include "content/templates/weapons/armoury.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/navigation/agent.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera_input/events/camera_event.h"
#include "game/character/player/player.h"
#include "game/character/player/player_initializer.h"
#include "game/core/sound/base_sound_controller.h"
#include "game/mission/hero/player_controller.h"
#include "game/world/props/delayed_disable_object.h"

namespace content::templates {
namespace {

using namespace engine;
using namespace KavoGame::Character;

void AddVoice(Object& object, SoundSettings settings = {}) {
    object.Add<SoundSource>(std::move(settings));
    object.Add<game::BaseSoundController>().IsInGameSound = true;
}

// The animator gets the skeleton but no state machine yet, hence the null.
Object& AddModel(Object& root) {
    Object& model = root.AddChild("Model");
    people::AddPerson(model, people::Person::Protagonist);
    model.Add<Animator>(nullptr, people::HumanSkeleton());
    return model;
}

Object& AddLevelUpEffect(Object& root) {
    constexpr float kFanfareSeconds = 3.f;
    // Switched off before its sound is added: the clip plays on enabling, and would otherwise be
    // heard while the player is being built. Activating the object starts the light and the
    // fanfare together.
    Object& effect = Place(effects::LevelUp(), root).SetActive(false);
    AddVoice(effect, {.clip = ClipOf(Sound::LevelUp), .playsOnEnable = true});
    effect.Add<KavoGame::Particles::DelayedDisableObject>().Delay = kFanfareSeconds;
    return effect;
}

/// The better quality levels give the clothes a sheen.
CharacterController::Player::PlayerSkin SkinOf(Object& root) {
    // Takes the first skinned renderer below the root, so `AddModel` must have run. The low
    // material is the one that the model came with.
    const Ref<Renderer> body = root.GetInChildren<SkinnedMeshRenderer>();
    return {.renderer = body,
            .highMaterial = Cached([] { return MakeMaterial({.name = "Player", .gloss = 0.15f}); }),
            .lowMaterial = body->FirstMaterial()};
}

// Copies title, stat and the values for levels 0 to 5 of each upgrade. A row added to `kAll`
// reaches the player without a change here.
void AuthorStats(Stats::StatsManager& stats, Object& root) {
    for (const upgrades::Upgrade& upgrade : upgrades::kAll)
        stats.upgradeValues.push_back({std::string{upgrade.title}, upgrade.stat, upgrade.values});
    stats.money.Max = 0.f;  // no limit
    stats.level.Max = 0.f;
    stats.LevelUpEffect = AddLevelUpEffect(root);
}

void BuildPlayer(Object& root) {
    Object& model = AddModel(root);
    AddPlayerBody(root, model);
    root.Add<Events::CameraTrigger>();
    AddVoice(root);
    weapons::ArmPlayer(root);

    auto& player = root.Add<CharacterController::Player>();
    player.SetRootModel(model);
    player.Faction = CharacterController::Faction::Player;
    player.playerSkin = SkinOf(root);
    player.footsteps = Footfalls(Sound::Footstep);
    player.SwimSplashes = Takes(Sound::SwimStroke);
    player.eagleFlap = ClipOf(Sound::WingFlap);
    player.RagdollWakeUper = root.AddChild("RagdollWakeUper");
    player.agent = root.Add<NavigationAgent>();
    // The agent starts switched off, and even when enabled it does not move the object, so it
    // cannot pull against the player's own body.
    player.agent->SetEnabled(false);
    player.agent->movesObject = false;
    player.BlockedLayerMask =
        LayerMask::Of({layer::kSimpleStaticObject, layer::kComplexStaticObject, layer::kBigDynamic});
    player.DriverStatusPrefab = PlayerDriverStatus();
    AuthorStats(player.stats, root);
    auto& hero = root.Add<game::PlayerController>();
    // Stays hidden until it is activated, and hangs a metre above the feet.
    hero.sprintEffect = Place(effects::SprintWind(), root).SetLocalPosition(kUp).SetActive(false);
    hero.speedSprint = hero.speedOrg = hero.speedSprintMul = 1.f;
    // Comes last, when all the components and fields above are in place.
    root.Add<PlayerInitializer>();
}

}  // namespace

Template Player() {
    return {"Player", BuildPlayer};
}

}  // namespace content::templates
