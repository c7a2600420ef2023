/*
 * Adds the body states in which a car, a motorbike or a helicopter is boarded, used and left.
 * Whole values of a status parameter pick the stage of a car or bike ride, and the way back to
 * "Grounded" opens once the matching bool is off and enough of the motion has played.
 */
#include "content/art/people/machine/states.h"
#include "content/art/people/motion/seated.h"

namespace content::people {

using namespace engine;

// The hero's ways into vehicles. The game plays these by name and keeps time by their phase, so nothing else may end
// them.
void AddDrivingStates(StateMachine& machine) {
    machine.Floats({"CarStatus", "BikeStatus"}).Bools({"DriveCar", "DriveBike", "DriveHelicopter"});
    const auto add = [&](Symbol name, const Motion& motion) -> State& {
        return machine.Base().Add(name, motion).YieldsOnlyTo({}).WithoutLooking();
    };

    add("Drive Car", Blended("CarStatus", {{1.f, OpenCarDoor()},
                                           {2.f, EnterCar()},
                                           {3.f, PullCarDoor()},
                                           {4.f, SitInCar()},
                                           {5.f, LeaveCar()},
                                           {6.f, PushCarDoor()}}))
        .To("Grounded", Off("DriveCar") && After(0.55f));
    add("Drive Bike",
        Blended("BikeStatus", {{1.f, MountMotorbike()}, {2.f, SitOnMotorbike()}, {3.f, LeaveMotorbike()}}))
        .To("Grounded", Off("DriveBike") && After(0.85f));
    // No status drives this one, so the way out is a state of its own, entered without a fade.
    add("Drive Helicopter", BoardHelicopter()).To("Leave Helicopter", Off("DriveHelicopter"), 0.f);
    add("Leave Helicopter", LeaveHelicopter()).To("Grounded", After(0.75f));
}

}  // namespace content::people
