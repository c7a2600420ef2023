#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace engine {
class SoundSource;
struct Contact;
namespace physics {
struct Hit;
}
}  // namespace engine

namespace game {

class Node;

/// Who drives a car or a motorbike of the mission mode.
enum class VehicleStatus {
    EmptyOff,
    EmptyOn,  ///< nobody, but its engine runs
    AI,
    Player,
};

/// Along a road's chain of nodes: `Right` to the next one, `Left` to the previous.
enum class WayMove { Center = 1, Right, Left };

/// On every car and motorbike, beside its controller, with which it trades inputs and readings. While the status is
/// `AI` it is the driver: it follows the road nodes, obeys the lights, swerves, and backs away from what blocks it.
class AIVehicle final : public engine::Component {
public:
    VehicleStatus vehicleStatus = VehicleStatus::Player;

    /// 1 is 110 turns of the wheels a minute.
    float forwardSpeed = 1.f;
    float steerSpeed = 1.f;
    /// From `raycastPoint`, at which a node counts as reached.
    float nextNodeDistance = 10.f;
    /// At the nose. The outer sensor rays start at its own x of -1 and 1.
    engine::Ref<engine::Object> raycastPoint;
    /// These scale the rays' length and their spread.
    float rayCastLentgh = 1.f;
    /// Of the ray behind, which is not cast: whatever a ray of a negative length would find, it finds nothing.
    float rayCastBackLentgh = 1.f;
    float rayCastAngle = 1.f;
    engine::LayerMask layerMask;
    /// Whether an editor would draw its rays; the game does not.
    bool drawGozmos = true;

    // Its route, which the spawner starts it on
    engine::Ref<engine::Object> currentNode, nextNode;
    WayMove wayMove = WayMove::Center;
    /// The `Node::nodeState` of the end of the road that lies behind it.
    engine::Symbol myStatue;

    // For the controller
    float AIAccel = 0.f;
    float AISteer = 0.f;
    bool AIBrake = false;

    // From the controller
    bool AIActive = false;
    /// Metres a second times 2.7.
    float vehicleSpeed = 0.f;
    engine::Ref<engine::SoundSource> horn;
    /// These are for the dashboard, and are kept up only while the player drives.
    bool automaticGear = false;
    bool neutralGear = false;
    int currentGear = 0;
    float motorRPM = 0.f;
    float powerShift = 0.f;

    /// Whether a light holds it in this frame.
    bool trafficStop = false;
    /// The speed that it means to go at in this frame, in units of `forwardSpeed`.
    float currentFwdSpeed = 0.f;
    /// The hero's object.
    engine::Ref<engine::Object> player;

private:
    /// What the sensor rays make of one frame.
    struct Sensed {
        bool anything = false;
        /// Each is the pull of the last ray that asked for it.
        float toLeft = 0.f;
        float toRight = 0.f;
        float slowing = 0.f;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const engine::Contact& contact) override { Feel(contact); }
    void OnContactStay(const engine::Contact& contact) override { Feel(contact); }
    void Feel(const engine::Contact& contact);

    Sensed Sense();
    void Blocked(float leastWait, float mostWait);
    void QueueBehind(const engine::physics::Hit& hit);
    void BackUp(bool seesAnything);
    void Steer(const Sensed& sensed);

    /// Moves on along the route.
    void AIControl();
    void FollowRoad(const Node& node);
    /// Any exit of the junction that it is at but the one that it came by; `way` where the junction has one exit.
    engine::Ref<engine::Object> RandomWay(engine::Ref<engine::Object> way, int ways);
    /// Draws a new lane if the road's width is not the one that it last drew for.
    void widthDistanceRefrash(const Node& node);

    engine::Ref<engine::Object> lastNode;
    engine::Ref<Node> nodeComponenet;  // of the current node, unless that is a junction
    bool waysActive = false;           // it has chosen its exit from the junction that it is in
    bool wayActive = false;            // not used
    int randomWays = 0;                // the exit that it drew last, from 1
    bool oneWay = false;
    float widthDistance = 0.f;  // how far to the right of the nodes it drives
    float minWidthDistance = 0.f;
    float maxWidthDistance = 0.f;

    float raycastSteer = 0.f;  // degrees
    float targetAngle = 0.f;

    bool RearGear = false;  // it is blocked: it waits, then stands, then reverses until the way has been clear a while
    float waitingTime = 0.f;
    float stopTimer = 0.f;
    float hittingTimer = 0.f;
    /// Something fixed that it touched ahead, since the last frame, which its rays may have missed: -1 on the left, 1
    /// on the right, 0 for nothing.
    float feltSide = 0.f;
};

}  // namespace game
