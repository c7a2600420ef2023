#pragma once

#include "content/art/people/cast.h"
#include "game/npc_weapons/people/dummy_npc.h"
#include "support/armed.h"

/// The armed player in an empty yard in which people can find their way, and places to flee to.
class Street : public Armed {
public:
    using Person = content::people::Person;
    using DummyNPC = KavoGame::Enemy::DummyNPC;
    using NPC = KavoGame::Character::CharacterController::NPC;

    explicit Street(std::function<void()> furnish = [] {});

    /// From the pool, standing and facing the origin.
    static DummyNPC& AddPedestrian(Person person, engine::Vec3 position);
    /// Throws unless the pedestrian is swapped.
    static NPC& MindOf(const DummyNPC& pedestrian) { return *pedestrian.GetSmartNpcInstant()->Get<NPC>(); }
    /// `pairs` of gangsters and policemen who are at each other's throats, in a row along x.
    static void StartBrawl(int pairs, engine::Vec3 firstPlace, float health);
};
