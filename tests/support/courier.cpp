/*
 * Plays quests with keys and mouse, deciding anew in each frame. Until is the loop beneath
 * walking, driving and raiding: it calls a step function, runs a frame, skips dialogs, and lets go
 * of the movement keys at the end. DoTask picks the action from the type of the current task.
 * Walking asks for a new path at each step, while driving plans its junctions once and uses them
 * up from the front.
 */
#include "support/courier.h"

#include <deque>

#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/body.h"
#include "engine/scene/time.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/world/quests/tasks.h"
#include "game/world/quests/volumes.h"

using namespace engine;
using namespace KavoGame::GlobalComponent::Qwest;
using content::city::TheLayout;
using KavoGame::Character::PlayerInteractionsManager;

namespace {

constexpr float kPatience = 300.f;  // seconds

KavoGame::Vehicle::DrivableVehicle& Vehicle() {
    return *PlayerInteractionsManager::Instance()->LastDrivableVehicle;
}

/// The junction that traffic in that lane comes to next, or has just left.
int JunctionOf(const content::city::Place& lane, bool ahead) {
    const auto& junctions = TheLayout().junctions;
    const auto remoteness = [&](const content::city::Junction& junction) {
        // In the lane's own frame x is the offset to the side and z the distance along it. A
        // junction at x 3, z 40 is 40 away when looking ahead, and infinitely far when looking
        // back.
        const Vec3 local = Inverse(lane.Rotation()) * (junction.center - lane.position);
        return std::abs(local.x) < 10.f && (local.z > 0.f) == ahead ? std::abs(local.z) : kInfinity;
    };
    return static_cast<int>(std::ranges::min_element(junctions, {}, remoteness) - junctions.begin());
}

/// Into the nearest lane, and through the fewest junctions into the lane of `goal`.
std::deque<Vec3> Route(Vec3 from, Vec3 goal) {
    const content::city::Layout& layout = TheLayout();
    const content::city::Place start = layout.LaneNear(from);
    const int first = JunctionOf(start, true);
    // Holds for each junction the next one on the way to the goal, or -1 until it is reached. The
    // goal's junction points to itself, which marks it as visited.
    std::vector<int> towardsGoal(layout.junctions.size(), -1);
    const int last = JunctionOf(layout.LaneNear(goal), false);
    towardsGoal[last] = last;
    // Spreads breadth first from the goal, so the first street to reach a junction lies on a way
    // with the fewest junctions.
    for (std::deque<int> open{last}; !open.empty(); open.pop_front()) {
        for (const content::city::Junction::Arm& arm : layout.junctions[open.front()].arms) {
            const content::city::Street& street = layout.streets[arm.street];
            // The sum of both ends less the near one is the far one: for 3 and 7, seen from 3, 10
            // - 3 = 7.
            const int other = street.from + street.to - open.front();
            if (towardsGoal[other] >= 0) continue;
            towardsGoal[other] = open.front();
            open.push_back(other);
        }
    }

    std::vector<Vec3> middles{start.position};
    for (int at = first;; at = towardsGoal[at]) {
        middles.push_back(layout.junctions[at].center);
        if (at == last) break;
    }
    middles.push_back(goal);

    std::deque<Vec3> route{start.position};
    for (std::size_t i = 1; i + 1 < middles.size(); ++i) {
        const auto right = [&](std::size_t to) { return Cross(kUp, Normalized(Flat(middles[to] - middles[to - 1]))); };
        // Shifts the point to the right of both the leg that arrives and the leg that leaves.
        // Straight on, the sum of length 2 is cut to 1 and the shift is 1.5; on a turn back the
        // two cancel out and the center remains.
        route.push_back(middles[i] + ClampLength(right(i) + right(i + 1), 1.f) * 1.5f);
    }
    route.push_back(goal);
    return route;
}

/// The nearest point of a street's roadway, a lane in from its kerbs.
Vec3 NearestRoadway(Vec3 point) {
    using content::city::kLaneWidth;
    const Vec2 plan = content::city::OnPlan(point);
    Vec2 nearest = plan;
    float least = kInfinity;
    for (const content::city::Street& street : content::city::TheLayout().streets) {
        const Rect& road = street.roadway;
        // Neither bound passes the road's center, so the lower one never exceeds the upper. Were a
        // lane 3 wide, a road from 0 to 4 would give 2 for both.
        const Vec2 inner = glm::clamp(plan, glm::min(road.min + kLaneWidth, road.Center()),
                                      glm::max(road.max - kLaneWidth, road.Center()));
        if (Distance(plan, inner) < least) {
            least = Distance(plan, inner);
            nearest = inner;
        }
    }
    return {nearest.x, point.y, nearest.y};
}

}  // namespace

QwestManager& Courier::Quests() {
    return QwestManager::Instance();
}

Courier::Quest& Courier::Named(std::string_view name) {
    return **std::ranges::find_if(Quests().AllQwests(), [&](const Ref<Quest>& quest) { return quest->Name == name; });
}

bool Courier::IsActive(const Quest& quest) {
    return std::ranges::count(Quests().ActiveQwests, &quest, &Ref<Quest>::Pointer) > 0;
}

bool Courier::IsAvailable(const Quest& quest) {
    return std::ranges::count(Quests().availableQwests, &quest, &Ref<Quest>::Pointer) > 0;
}

bool Courier::IsDriving() {
    return PlayerInteractionsManager::IsPlayerInVehicle();
}

Courier::Quest& Courier::Begin(std::string_view name) {
    game::Dictionary<std::string, bool> completed = QwestProfile::QwestStatus();
    for (Ref<Quest> earlier = Named(name).ParentQwest; earlier; earlier = earlier->ParentQwest)
        completed[earlier->Name] = true;
    // Stored before the restart, so that the new city finds the whole chain of parents completed.
    QwestProfile::SetQwestStatus(completed);
    Restart();

    // Looked up again, so that the reference belongs to the new city.
    Quest& quest = Named(name);
    Teleport(*navigation::Nearest(quest.StartPosition + kForward * 4.f, 3.f, ~navigation::Area("Water")));
    Wait(2.5f);
    for (int frames = 0; !IsActive(quest) && frames < 500; ++frames) {
        StepTowards(quest.StartPosition);
        RunFrames();
    }
    KeyUp(Key::W);
    EXPECT_TRUE(IsActive(quest)) << name;
    return quest;
}

void Courier::SkipDialogs() {
    while (time::Scale() == 0.f && CanTap("Skip")) Tap("Skip");
}

void Courier::SetKey(Key key, bool down) {
    down ? KeyDown(key) : KeyUp(key);
}

// A test failure ends the loop too, whether added below or by an earlier check. The limit counts
// rounds of the loop, not the time that eachFrame itself spends waiting.
void Courier::Until(const Done& isDone, const std::function<void()>& eachFrame, std::string_view what) {
    for (int frames = 0; !isDone() && !testing::Test::HasFailure(); ++frames) {
        if (static_cast<float>(frames) * time::kDefaultStep > kPatience) {
            ADD_FAILURE() << fmt::format("Stuck at {:.0f}, {:.0f} while {}", Position().x, Position().z, what);
        }
        eachFrame();
        RunFrames();
        SkipDialogs();
    }
    for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::MouseLeft}) KeyUp(key);
}

// Makes one partial correction, so it has to be called frame after frame. Without pitch the
// direction is taken from the player and the view is kept near 8 degrees down; with pitch it is
// taken from the camera, which brings the point to the middle of the picture.
void Courier::TurnTowards(Vec3 point, bool withPitch) {
    constexpr float kPixelsPerDegree = 2.5f;
    const Object& eye = KavoGame::Character::CameraManager::Instance().Self();
    const Vec3 wanted = EulerAngles(LookRotation(point - (withPitch ? eye.Position() : Position())));
    const Vec3 current = EulerAngles(eye.Rotation());
    MouseBy(Vec2{AngleDifference(current.y, wanted.y), AngleDifference(withPitch ? wanted.x : 8.f, current.x)} *
            kPixelsPerDegree);
}

void Courier::StepTowards(Vec3 point) {
    const navigation::Path path = navigation::FindPath(Position(), point, ~navigation::Area("Water"));
    // Corners within 0.8 count as reached and would give no steady direction. If none is farther,
    // the player heads straight for the point.
    const auto next =
        std::ranges::find_if(path.corners, [&](Vec3 corner) { return Length(Flat(corner - Position())) > 0.8f; });
    TurnTowards(next == path.corners.end() ? point : *next);
    KeyDown(Key::W);
    // A step aside, from whatever the mesh does not know of.
    const bool isHeldUp = Length(Flat(Player().rigidbody->Velocity())) < 1.f;
    // While held up, D is down for 60 frames of each 100, so pushing aside alternates with pushing
    // straight on.
    SetKey(Key::D, isHeldUp && time::Frame() % 100 < 60);
}

void Courier::WalkTo(Vec3 point, const Done& isDone) {
    Until(
        isDone, [&] { StepTowards(point); }, "walking");
}

void Courier::DriveTo(Vec3 point, const Done& isDone) {
    std::deque<Vec3> route = Route(Vehicle().Self().Position(), point);
    int heldUp = 0;  // frames; below 0 it is backing out
    const auto drive = [&] {
        const Object& vehicle = Vehicle().Self();
        // The last point stays in the list however near it is, so there is always one to steer
        // for.
        if (route.size() > 1 && Length(Flat(route.front() - vehicle.Position())) < 6.f) route.pop_front();
        const Vec3 goal = vehicle.DirectionToLocal(Flat(route.front() - vehicle.Position()));
        const float bearing = Degrees(std::atan2(goal.x, goal.z));
        const float speed = Vehicle().Speed() / 3.6f;
        // Slow while the point is far off to the side, otherwise a quarter of the distance: 40
        // away gives 10, and from 72 on it stays at 18.
        const float wanted = std::abs(bearing) > 20.f ? 5.f : Clamp(Length(goal) * 0.25f, 4.f, 18.f);

        // Counts up while the car barely moves. Past 100 it jumps to -110, and from there each
        // frame adds one whatever the speed, so the car backs out for 110 frames.
        heldUp = heldUp < 0 || std::abs(speed) < 0.7f ? heldUp + 1 : 0;
        if (heldUp > 100) {
            heldUp = -110;
            // Pushed onto the sidewalk, it would make for the next point through the trees.
            const Vec3 road = NearestRoadway(vehicle.Position());
            if (Length(Flat(road - vehicle.Position())) > 1.f) route.push_front(road);
        }
        const bool backs = heldUp < 0;
        // In reverse the wheel is turned away from the point, which swings the nose towards it.
        const float steer = backs ? (bearing >= 0.f ? -90.f : 90.f) : bearing;
        SetKey(Key::W, !backs && speed < wanted);
        SetKey(Key::S, backs || speed > wanted + 1.f);
        SetKey(Key::D, steer > 3.f);
        SetKey(Key::A, steer < -3.f);
    };
    Until([&] { return isDone() || !IsDriving(); }, drive, "driving");
}

void Courier::GetIn() {
    const auto ask = [&] {
        Wait(0.3f);
        if (CanTap("GetIn")) Press(Key::F);
    };
    Until(IsDriving, ask, "getting in");
}

void Courier::GetOut() {
    // Until lets go of S when it returns, so that braking does not turn into reversing.
    Until([] { return Vehicle().Speed() < 2.f; }, [&] { KeyDown(Key::S); }, "braking");
    Until([&] { return CanTap("GetOut") && PlayerInteractionsManager::Instance()->IsPossibleGetOut(); }, [] {},
          "waiting to get out");
    Press(Key::F);
}

void Courier::Raid(const Done& isDone) {
    const auto act = [&] {
        Ref<HitEntity> nearest;
        const auto distance = [&](Ref<HitEntity> entity) {
            // No entity counts as 60 away, so the first to be chosen must be nearer than that, and
            // only a still nearer one replaces it.
            return entity ? Distance(entity->Self().Position(), Position()) : 60.f;
        };
        for (const Ref<HitEntity>& entity : FindComponents<HitEntity>()) {
            if (entity->Faction == Faction::Gang && !entity->Dead && distance(entity) < distance(nearest))
                nearest = entity;
        }
        const auto item = FindComponent<KavoGame::PickUps::QuestPickUp>();
        // Shooting comes first and is done standing; with no enemy within 24 the player makes for
        // a dropped item, and failing that for the enemy.
        const bool shoots = nearest && distance(nearest) < 24.f;
        SetKey(Key::MouseLeft, shoots);
        if (shoots) {
            KeyUp(Key::W);
            KeyUp(Key::D);
            TurnTowards(nearest->Self().Position() + kUp * 1.2f, true);
        } else if (item || nearest) {
            StepTowards(item ? item->Self().Position() : nearest->Self().Position());
        }
    };
    Until(isDone, act, "raiding");
}

void Courier::DoTask(const Quest& quest) {
    const Ref<BaseTask> task = quest.GetCurrentTask();
    const Done isDone = [&] { return !IsActive(quest) || quest.GetCurrentTask() != task; };
    SkipDialogs();
    if (const auto reach = task.As<ReachPointTask>()) return WalkTo(reach->PointPosition, isDone);
    if (const auto drive = task.As<DriveToPointTask>()) return DriveTo(drive->PointPosition, isDone);
    if (task.As<CollectItemsTask>()) return Raid(isDone);

    if (const auto leave = task.As<LeaveACarAtPointTask>()) {
        // Ends on distance and not on isDone, because the player still has to get out.
        DriveTo(leave->PointPosition, [&] { return Distance(Position(), leave->PointPosition) < 5.f; });
        GetOut();
    } else {
        GetIn();
    }
    Until(
        isDone, [] {}, "waiting for the task to end");
}
