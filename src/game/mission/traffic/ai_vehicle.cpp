#include "game/mission/traffic/ai_vehicle.h"

#include "engine/audio/sound_source.h"
#include "engine/math/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/queries.h"
#include "engine/scene/time.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/traffic/road_nodes.h"

namespace game {
namespace {

using namespace engine;

/// It starts at `side`, which is -1, 0 or 1, and points along (spread, 0, length).
struct SensorRay {
    float side, spread, length;
};
constexpr SensorRay kSensorRays[] = {
    {-1.f, -1.f, 7.f}, {0.f, 0.f, 10.f}, {1.f, 1.f, 7.f}, {-1.f, -3.f, 6.f}, {1.f, 3.f, 6.f}};

// Metres
constexpr float kBlockedAhead = 5.f;
constexpr float kBlockedAtCorner = 0.5f;
constexpr float kHeroClearance = 5.f;
constexpr float kInnermostLane = 3.f;
constexpr float kOutermostLane = 20.f;

// Seconds
constexpr float kStandBeforeReversing = 3.f;
constexpr float kClearBeforeDrivingOn = 1.f;

constexpr float kCrawl = 10.f;  // of `vehicleSpeed`
/// A side ray pulls by this less the metres to its hit.
constexpr float kSidePull = 10.f;
constexpr float kCentrePull = 5.f;
constexpr float kDegreesPerPull = 50.f;
constexpr float kSharpestAim = 65.f;  // degrees

}  // namespace

void AIVehicle::OnStart() {
    player = PlayerController::instance->Self();
    currentFwdSpeed = forwardSpeed;
    AIActive = vehicleStatus == VehicleStatus::AI;
    if (AIActive) oneWay = currentNode->Get<Node>()->mode == Node::kOneWay;
}

void AIVehicle::OnFrame() {
    if (!AIActive) return;
    AIBrake = trafficStop = false;
    currentFwdSpeed = forwardSpeed;
    const Sensed sensed = Sense();
    currentFwdSpeed -= sensed.slowing;
    if (Distance(player->Position(), raycastPoint->Position()) < kHeroClearance) AIBrake = true;
    if (RearGear) BackUp(sensed.anything);

    if (AIBrake || RearGear) {
        AIAccel = stopTimer == kStandBeforeReversing ? currentFwdSpeed / -100.f : 0.f;
    } else {
        AIAccel = currentFwdSpeed / 50.f;
    }
    // The lights come after the throttle, so at a red one it is the handbrake alone that holds the car.
    AIControl();
    Steer(sensed);
}

AIVehicle::Sensed AIVehicle::Sense() {
    Sensed sensed;
    for (const SensorRay& sensor : kSensorRays) {
        const float length = sensor.length * rayCastLentgh;
        const Ray ray{raycastPoint->PointToWorld(kRight * sensor.side),
                      raycastPoint->DirectionToWorld({sensor.spread * rayCastAngle, 0.f, length})};
        const std::optional<physics::Hit> hit = physics::CastRay(ray, length, layerMask);
        if (!hit) continue;

        sensed.anything = true;
        if (sensor.side == 0.f) {
            sensed.toRight = kCentrePull;
            if (hit->distance < kBlockedAhead) Blocked(5.f, 10.f);
        } else {
            const bool isLeft = sensor.side < 0.f;
            (isLeft ? sensed.toRight : sensed.toLeft) = kSidePull - hit->distance;
            if (vehicleSpeed > kCrawl) ++sensed.slowing;
            if (hit->distance < kBlockedAtCorner) Blocked(isLeft ? 2.f : 2.5f, 5.f);
        }
        QueueBehind(*hit);
    }
    // A post thinner than the gaps between the rays goes unseen: without this, a car that ran into one would push on
    // against it for good.
    if (feltSide != 0.f) {
        sensed.anything = true;
        Blocked(feltSide < 0.f ? 2.f : 2.5f, 5.f);
        feltSide = 0.f;
    }
    return sensed;
}

void AIVehicle::Feel(const Contact& contact) {
    constexpr float kUpright = 0.5f;  // of a contact's normal: a wall or a post, not the ground or a kerb's top
    if (!AIActive || contact.otherBody || !layerMask.Contains(contact.other.Self().Layer()) || contact.points.empty())
        return;
    if (std::abs(contact.Normal().y) > kUpright) return;
    const Vec3 where = raycastPoint->PointToLocal(contact.Point());
    if (where.z < -1.f) return;  // it is beside or behind the car
    feltSide = where.x < 0.f ? -1.f : 1.f;
}

void AIVehicle::Blocked(float leastWait, float mostWait) {
    if (std::exchange(RearGear, true) || waitingTime != 0.f) return;
    waitingTime = Random().Range(leastWait, mostWait);
    horn->Play();
}

void AIVehicle::QueueBehind(const physics::Hit& hit) {
    constexpr float kSameWay = 0.5f;  // headings less than 120 degrees apart
    const Ref<AIVehicle> ahead = hit.object->Root().Get<AIVehicle>();
    if (ahead && ahead->trafficStop && std::abs(glm::dot(ahead->Self().Rotation(), Self().Rotation())) > kSameWay) {
        AIBrake = ahead->AIBrake;
    }
}

void AIVehicle::BackUp(bool seesAnything) {
    if (waitingTime != 0.f) {
        waitingTime = MoveTowards(waitingTime, 0.f, time::Delta());
    } else if (seesAnything) {
        if (stopTimer < kStandBeforeReversing) AIBrake = true;
        stopTimer = MoveTowards(stopTimer, kStandBeforeReversing, time::Delta());
        hittingTimer = 0.f;
    } else {
        hittingTimer = MoveTowards(hittingTimer, kClearBeforeDrivingOn, time::Delta());
        if (hittingTimer < kClearBeforeDrivingOn) return;
        stopTimer = 0.f;
        RearGear = false;
    }
}

void AIVehicle::Steer(const Sensed& sensed) {
    raycastSteer = SmoothStep(raycastSteer, 0.f, 10.f * time::Delta());
    raycastSteer = SmoothStep(raycastSteer, (sensed.toRight - sensed.toLeft) * kDegreesPerPull, 5.f * time::Delta());
    const float degreesAtFullLock = stopTimer == 0.f ? 60.f : -40.f;  // the other way round for backing up
    AISteer = SmoothStep(AISteer, targetAngle / degreesAtFullLock, steerSpeed / 3.f);

    const Vec3 node = Self().PointToLocal(nextNode->Position());
    const float bearing = Degrees(std::atan2(node.x + widthDistance, node.z));
    targetAngle = Clamp(bearing + raycastSteer, -kSharpestAim, kSharpestAim);
}

void AIVehicle::AIControl() {
    if (nextNode && Distance(raycastPoint->Position(), nextNode->Position()) < nextNodeDistance) currentNode = nextNode;
    if (!currentNode) return;
    if (const Ref<WaysControl> junction = currentNode->Get<WaysControl>()) {
        if (!std::exchange(waysActive, true)) nextNode = RandomWay(nextNode, junction->ways);
    } else if ((nodeComponenet = currentNode->Get<Node>())) {
        FollowRoad(*nodeComponenet);
    }
}

void AIVehicle::FollowRoad(const Node& node) {
    widthDistanceRefrash(node);
    const bool isStopLine = (node.nodeState == Node::kNextPoint && myStatue == Node::kPreviousPoint) ||
                            (node.nodeState == Node::kPreviousPoint && myStatue == Node::kNextPoint);
    // A car that backs up is not held: without this, one blocked at a red light moves a metre a cycle.
    if (isStopLine && node.trafficMode != TrafficMode::Go && stopTimer != kStandBeforeReversing) {
        trafficStop = AIBrake = true;
        currentFwdSpeed = -1.f;
    }
    if (wayMove != WayMove::Center) {
        lastNode = currentNode;
        nextNode = wayMove == WayMove::Left ? node.previousNode : node.nextNode;
    }
    waysActive = false;
}

Ref<Object> AIVehicle::RandomWay(Ref<Object> way, int ways) {
    WaysControl& junction = *currentNode->Get<WaysControl>();
    randomWays = 1;
    if (ways != 1) {
        do {
            randomWays = Random().Range(1, ways + 1);
            way = junction.Way(randomWays);
        } while (way == lastNode);
        oneWay = junction.WayMode(randomWays) == 0;
        wayMove = std::stoi(way->Name()) >= 2 ? WayMove::Left : WayMove::Right;
        myStatue = way->Get<Node>()->nodeState;
    }
    maxWidthDistance -= 0.1f;  // so that it takes a new lane after every junction
    widthDistanceRefrash(*lastNode->Get<Node>());
    return way;
}

void AIVehicle::widthDistanceRefrash(const Node& node) {
    const float width = node.widthDistance;
    if (!oneWay) minWidthDistance = kInnermostLane;
    if (maxWidthDistance == width) return;
    maxWidthDistance = oneWay ? width : Clamp(width, kInnermostLane, kOutermostLane);
    widthDistance = Random().Range(oneWay ? -width : minWidthDistance, maxWidthDistance);
}

}  // namespace game
