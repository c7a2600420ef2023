/*
 * Assembles one machine from the groups of states, after declaring the parameters that do not
 * belong to a single group.
 */
#include "content/art/people/machine/humanoid_machine.h"

#include "content/art/people/machine/states.h"

namespace content::people {

using namespace engine;

namespace {

// The game writes "StrafeDir", and the blends read "Sideways", which follows it smoothly.
void DeclareSharedParameters(StateMachine& machine) {
    // This starts true, or the states that need footing would drop a person into "Air" before the
    // ground is first reported.
    machine.Bool("OnGround", true)
        .Floats({"Forward", "StrafeDir"})
        .Smoothed("Sideways", "StrafeDir", 0.1f)
        .Bools({"Strafe", "IsMoving", "IsOnWater", "NearWall"});
    machine.Triggers({"DoAbility", "GetIn", "GetOut", "StartInCar"})
        .Bools({"JumpOut", "ForceGet", "CharacterLeftFromVehicle", "DeadInCar"})
        .Ints({"VehicleType"});
}

}  // namespace

Asset<const StateMachine> HumanoidMachine() {
    return Cached([] {
        return StateMachine::Define([](StateMachine& machine) {
            DeclareSharedParameters(machine);
            AddGroundStates(machine);
            AddAirStates(machine);
            AddVaultStates(machine);
            AddRopeStates(machine);
            AddMeleeStates(machine);
            AddDrivingStates(machine);
            AddRidingStates(machine);
            AddGunLayer(machine);
            AddHeroStates(machine);
        });
    });
}

}  // namespace content::people
