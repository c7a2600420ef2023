/*
 * Places what the player relies on in any scene: pools, sectors and sounds first, then the
 * interactions manager, the camera rig and the factions. Each manager made here gets an object of
 * its own. The caller receives the rig and a reference to the `FactionsManager`, which lives on
 * its object in the scene and not in the returned struct.
 */
#include "content/templates/player_services.h"

#include "content/sound/sounds.h"
#include "content/templates/managers.h"
#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "game/character/character_sounds.h"
#include "game/character/player/player_interactions_manager.h"

namespace content {
namespace {

using namespace engine;
using namespace KavoGame::Character::CharacterController;

FactionsManager& AddFactions() {
    auto& factions = CreateObject("FactionsManager").Add<FactionsManager>();
    // The gang starts exactly at the threshold of hostility. No other faction is given a starting
    // value here.
    factions.PlayerDefaultRelations = {{Faction::Gang, PlayerRelations::HostileRelationsTreshold}};
    // Harming a friend of the police is what counts as a crime.
    factions.NpcRelationsList = {{Faction::Civilian, Faction::Police, Relations::Friendly},
                                 {Faction::Police, Faction::Military, Relations::Friendly},
                                 {Faction::Gang, Faction::Police, Relations::Hostile},
                                 {Faction::Gang, Faction::Military, Relations::Hostile}};
    // Adds that every faction is friendly with itself. It must follow the assignment above, which
    // replaces the whole list, and it counts on the enum's order: `Player` and whatever precedes
    // it are passed over.
    for (const auto& [faction, name] : kMembersOf<Faction>) {
        if (faction > Faction::Player) factions.NpcRelationsList.push_back({faction, faction, Relations::Friendly});
    }
    return factions;
}

void AddCharacterSounds() {
    auto& sounds = CreateObject("CharacterSounds").Add<SoundManager>();
    sounds.ShootClip = ClipOf(Sound::Pistol);
    sounds.HitClip = ClipOf(Sound::Punch);
    sounds.FootStepClip = ClipOf(Sound::Footstep);
    sounds.ReloadClip = ClipOf(Sound::MagazineReload);
    sounds.HealthPickUpClip = ClipOf(Sound::HealthPickUp);
}

}  // namespace

PlayerServices AddPlayerServices(Object& player) {
    Place(templates::Pools());
    Place(templates::Sectors());
    Place(templates::PointSounds());
    AddCharacterSounds();
    CreateObject("PlayerInteractionsManager").Add<KavoGame::Character::PlayerInteractionsManager>();
    // Braces evaluate from left to right, so the camera rig is built before the factions.
    return {AddCameraRig(player), AddFactions()};
}

}  // namespace content
