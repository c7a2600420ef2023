#pragma once

#include "engine/base/ref.h"
#include "engine/math/vector.h"
#include "game/character/factions/faction.h"

namespace KavoGame::Vehicle {
class DrivableVehicle;
}

namespace KavoGame::GlobalComponent::Qwest {

class BaseTask;

/// A member's name is what the player reads.
enum class QwestPickupType {
    Phone,
    Drug,
    Alcohol,
    Ball,
    Book,
    CameraItem,
    Case,
    Cigars,
    CrossItem,
    DocumentsFolder,
    Dynamics,
    FlashCard,
    Hamster,
    KeyCard,
    Nipple,
    Note_book,
    Paper,
};

/// What the city tells its quests. A listener overrides what concerns it.
class IEvent {
public:
    using Faction = Character::CharacterController::Faction;
    using DrivableVehicle = Vehicle::DrivableVehicle;

    /// Once the player is back on its feet.
    virtual void PlayerDeadEvent() {}
    /// Any death at all, by anyone's hand.
    virtual void NpcKilledEvent(engine::Vec3 /*position*/, Faction /*npcFaction*/) {}
    virtual void PickedQwestItemEvent(engine::Vec3 /*position*/, QwestPickupType, const BaseTask* /*relatedTask*/) {}
    virtual void PointReachedEvent(engine::Vec3 /*position*/, const BaseTask*) {}
    virtual void PointReachedByVehicleEvent(engine::Vec3 /*position*/, const BaseTask*, DrivableVehicle&) {}
    virtual void GetIntoVehicleEvent(DrivableVehicle&) {}
    virtual void GetOutVehicleEvent(DrivableVehicle&) {}

protected:
    ~IEvent() = default;
};

/// The router of the scene's `QwestManager`. In a scene without one, nobody listens.
IEvent& Events();

}  // namespace KavoGame::GlobalComponent::Qwest
