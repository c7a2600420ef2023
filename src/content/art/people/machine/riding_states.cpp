/*
 * Adds the states for entering, sitting in and leaving a car, a tank or a motorbike. One state
 * serves the three vehicles, because its motion is a blend over "VehicleType", often with a
 * further choice of side for the motorbike. A ride runs from "GetIn" through "Seated" to one of
 * three ways out, whereas "StartInCar" begins directly with a person coming out.
 */
#include "content/art/people/machine/states.h"
#include "content/art/people/motion/riding.h"
#include "game/core/vehicle_type.h"

namespace content::people {

using namespace engine;
using KavoGame::Vehicle::VehicleType;

namespace {

// A bool serves as a blend position here: off is 0 and on is 1, so one of the two motions plays
// unmixed.
Motion Either(Symbol flag, const Motion& off, const Motion& on) {
    return Blended(flag, {{0.f, off}, {1.f, on}});
}

/// A motorbike has two sides.
Motion EitherSide(const Clip& left, const Clip& right) {
    return Either("CharacterLeftFromVehicle", left, right);
}

Motion EitherSide(const Clip& left) {
    return EitherSide(left, Mirrored(left.Name(), left));
}

Motion ByVehicle(const Motion& car, const Motion& tank, const Motion& motorbike) {
    const auto at = [](VehicleType type) { return static_cast<float>(type); };
    return Blended("VehicleType",
                   {{at(VehicleType::Car), car}, {at(VehicleType::Tank), tank}, {at(VehicleType::Moto), motorbike}});
}

Motion ByVehicle(Clip (*clipFor)(Ride)) {
    return ByVehicle(clipFor(Ride::Car), clipFor(Ride::Tank), clipFor(Ride::Motorbike));
}

Motion BySide(Clip (*clipFor)(Ride)) {
    return ByVehicle(clipFor(Ride::Car), clipFor(Ride::Tank), EitherSide(clipFor(Ride::Motorbike)));
}

}  // namespace

void AddRidingStates(StateMachine& machine) {
    const auto add = [&](Symbol name, const Motion& motion) -> State& {
        State& state = machine.Base().Add(name, motion).WithoutLooking();
        return state.YieldsOnlyTo({"GetOut", "JumpOut", "DeathAtTheWheel", "GetIn"});
    };
    // One who was put straight into the seat still has "GetIn" pending, which the way out has to take with it.
    const auto addWayOut = [&](Symbol name, const Motion& motion, const Condition& how) -> State& {
        // The pair is tried before the single trigger. Otherwise a leftover "GetIn", to which
        // these states can yield, would put the person back in the seat.
        return add(name, motion).FromAny(On("GetOut") && On("GetIn") && how, 0.f).FromAny(On("GetOut") && how, 0.f);
    };

    // The three conditions shut one another out: "JumpOut" off gives this state, and with it on,
    // "DeadInCar" decides between the next two.
    addWayOut("GetOut", BySide(GetOut), Off("JumpOut")).Then("Grounded");
    addWayOut("JumpOut", ByVehicle(JumpOutOfCar(), GetOut(Ride::Tank), JumpOffMotorbike()),
              On("JumpOut") && Off("DeadInCar"))
        .YieldsOnlyTo({"Death", "GetIn"})
        .Then("Grounded");
    addWayOut("DeathAtTheWheel", BySide(DieAtTheWheel), On("JumpOut") && On("DeadInCar")).YieldsOnlyTo({});

    const Clip mount = GetIn(Ride::Motorbike);
    add("GetIn", ByVehicle(Either("ForceGet", GetIn(Ride::Car), Hijack()), GetIn(Ride::Tank),
                           EitherSide(mount, Mirrored(mount.Name(), mount).Event(kSeatedPhase, "StartTweak"))))
        .FromAny(On("GetIn"))
        .To("Seated", After(1.f));
    add("Seated", BySide(Seated));

    // These three stand in order of precedence. "StepOut" asks for nothing but "StartInCar", so
    // placed first it would take the dead and the thrown as well.
    add("DeadInCar", ByVehicle(FallOutDead)).FromAny(On("StartInCar") && On("DeadInCar"), 0.f);
    add("ThrownOut", ByVehicle(ThrownOut)).FromAny(On("StartInCar") && On("ForceGet"), 0.f).Then("Grounded");
    add("StepOut", ByVehicle(GetOut)).FromAny(On("StartInCar"), 0.f).Then("Grounded");
}

}  // namespace content::people
