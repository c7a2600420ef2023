/*
 * Plays a level by choosing, frame after frame, which keys to hold and where to look. `PlayUntil`
 * drives it: `Decide` picks one behaviour, which collects keys in `wanted` and returns a point,
 * `MoveFingers` turns the change since the last frame into key events, and the game is then aimed
 * at that point. A key stays down only while it is asked for again in each frame. The frame
 * counter runs on from call to call and also times taps, side steps and the spells on foot.
 */
#include "support/test_player.h"

#include "content/city/layout.h"
#include "content/layers.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/mission/damage/barrel.h"
#include "game/mission/enemies/enemy_advanced.h"
#include "game/mission/enemies/melee_enemies.h"
#include "game/mission/hero/burning.h"
#include "game/mission/hud/marker.h"
#include "game/mission/level/objective_box.h"

using namespace engine;
using namespace game;

namespace {

namespace layer = content::layer;

// At the sandbox's 0.02 s a frame.
constexpr int kSecond = 50;  // frames

// Metres
constexpr float kGunRange = 24.f;
constexpr float kWebRange = 14.f;
constexpr float kSlamRange = 8.f;
constexpr float kTooClose = 6.f;
constexpr float kArmsLength = 2.f;
constexpr float kLowestRoof = 5.f;

// Characters are not among these, so people block neither a shot nor a flight.
constexpr LayerMask kObstacles =
    LayerMask::Of({layer::kSimpleStaticObject, layer::kComplexStaticObject, layer::kBigDynamic, layer::kSmallDynamic});

navigation::AreaMask DryLand() {
    return static_cast<navigation::AreaMask>(~navigation::Area("Water"));
}

Vec3 Here() {
    return PlayerController::instance->position;
}

float DistanceTo(const Object& object) {
    return Distance(object.Position(), Here());
}

Vec3 MiddleOf(const Object& target) {
    return target.Get<Collider>()->WorldBounds().Center();
}

/// The dead are no longer solid.
bool IsStanding(const Object& target) {
    return target.Get<Collider>()->IsRunning();
}

// The length of `way` counts: the sphere is swept exactly that far. `width` is its diameter.
bool IsBlocked(Vec3 from, Vec3 way, float width) {
    return physics::CastSphere({from, way}, width / 2.f, Length(way), kObstacles).has_value();
}

/// North, east, south or west.
Vec3 CompassPointOf(Vec3 way) {
    // (3, 0, -40) gives (0, 0, -1). When both parts are equally long, z wins.
    return Normalized(std::abs(way.x) > std::abs(way.z) ? Vec3{way.x, 0.f, 0.f} : Vec3{0.f, 0.f, way.z});
}

}  // namespace

// The condition never holds, so only a win, a death or the time limit ends the play.
bool TestPlayer::Win(float limitSeconds) {
    PlayUntil([] { return false; }, limitSeconds);
    return game.Hero()._isWin;
}

void TestPlayer::PlayUntil(const std::function<bool()>& isDone, float limitSeconds) {
    // Whole seconds only: a limit of 2.9 gives 100 frames.
    const int lastFrame = frame + static_cast<int>(limitSeconds) * kSecond;
    for (; frame < lastFrame && !game.Hero()._isWin && game.Health() > 0.f && !isDone(); ++frame) {
        // The exchange stores the present health while it hands back the previous one for the
        // comparison.
        if (game.Health() < std::exchange(lastHealth, game.Health())) hurtAt = frame;
        const Vec3 focus = Decide();
        MoveFingers();
        game.AimTowards(focus);
    }
    // `wanted` is empty by now, so this lets go of every key, and the extra frame lets the game
    // notice.
    MoveFingers();
    game.RunFrames();
}

// The first case that fits wins, so the order sets the priorities: an open objective box, a goal
// on a roof, a drive, the way off a roof, and only then fighting and walking as the robot. While a
// change of form is pending, it just looks ahead.
Vec3 TestPlayer::Decide() {
    const Vec3 ahead = Along(game.Hero().Self().Forward());
    if (ObjectiveBox::instanse && ObjectiveBox::instanse->Self().IsActive()) {
        Tap(Key::Enter);
        return ahead;
    }
    const Ref<Object> mark = NearestMark();
    if (!mark || game.Hero().playerState != PlayerState::Idle) return ahead;

    const Vec3 goal = mark->Position();
    if (goal.y > kLowestRoof) return Become(PlayerEnum::Eagle) ? FlyTo(goal) : ahead;
    // A mark with an `Entity` is there to be fought, so it is never driven to.
    if (!mark->Get<Entity>() && IsDownTheRoad(goal)) return Become(PlayerEnum::Car) ? DriveTo(goal) : ahead;
    // The sphere looks for a roof underneath and stops short of the ground: from a height of 12
    // its centre goes from 14 down to 2, and its lowest point to 0.5.
    if (Here().y > kLowestRoof && game.Hero().playerEnum == PlayerEnum::Eagle &&
        physics::CastSphere({Here() + kUp * 2.f, kDown}, 1.5f, Here().y, kObstacles)) {
        Hold(Key::W);  // off the roof, before it gives up its wings
        return Along(goal - Here());
    }
    if (!Become(PlayerEnum::Robot)) return ahead;

    // At arm's length it fires whatever the camera's line meets: a car stopped behind it does not stop its shots.
    if (mark->Get<Entity>() && DistanceTo(*mark) < kArmsLength) return Fight(*mark);
    // Anyone in plain view within gun range comes before a mark that is further than arm's length.
    if (const Ref<Object> threat = NearestThreat()) return Fight(*threat);
    if (mark->Get<BarrelScript>())
        return DistanceTo(*mark) < kWebRange && HasClearShotAt(*mark) ? Web(*mark) : RunTo(goal);
    const bool canShoot = mark->Get<Entity>() && DistanceTo(*mark) < kGunRange && HasClearShotAt(*mark);
    return canShoot ? Fight(*mark) : RunTo(goal);
}

// The keys add up: it can fire, back off and step aside in the same frame.
Vec3 TestPlayer::Fight(const Object& enemy) {
    const Vec3 away = Normalized(Flat(Here() - enemy.Position()));
    Hold(Key::MouseLeft);
    if (enemy.Get<GloamAI>() && DistanceTo(enemy) < kSlamRange) Tap(Key::Z, 6 * kSecond);
    // Without a hit it closes in during the third second of every three (2, 5, 8 and so on), still
    // firing.
    if (SecondsWithoutAHit(enemy) % 3 == 2) return RunTo(enemy.Position());  // something is in the way after all
    // It faces the enemy, so S leads along `away`.
    if (DistanceTo(enemy) < kTooClose && IsSafeToStep(away)) Hold(Key::S);
    // Against a soldier it keeps moving, and so it does when something that it does not fight hurts it: someone out
    // of its sight may be shooting at it.
    const bool isShotAt = frame - hurtAt < 2 * kSecond && DistanceTo(enemy) > kTooClose;
    if (enemy.Get<EnemyAdvanced>() || isShotAt) {
        // Frames 0 to 99 go right, 100 to 199 left.
        const bool goesRight = frame / (2 * kSecond) % 2 == 0;
        // `away` points backwards, so its cross product with up is the hero's right, and with down
        // the left.
        if (IsSafeToStep(Cross(away, goesRight ? kUp : kDown))) Hold(goesRight ? Key::D : Key::A);
    }
    return MiddleOf(enemy);
}

Vec3 TestPlayer::Web(const Object& barrel) {
    // Standing still to throw counts as being stuck, so this comes after six seconds on the spot.
    if (SecondsStuck() > 5) return RunTo(barrel.Position());  // a web has missed
    Tap(Key::G, 4 * kSecond);                                 // no more often than the energy comes back
    return MiddleOf(barrel);
}

Vec3 TestPlayer::RunTo(Vec3 goal) {
    constexpr float kNearEnough = 0.5f;
    // The mesh does not know of people, barrels or parked cars.
    const int struggle = SecondsStuck();
    // Long enough to one side to get round a parked van.
    if (struggle > 0) Hold(struggle / 4 % 2 == 0 ? Key::D : Key::A);
    // Held together with the side key, so a stuck hero moves on a slant: right in seconds 1 to 3,
    // left in 4 to 7, right again in 8 to 11.
    Hold(Key::W);

    const std::vector<Vec3> corners = navigation::FindPath(Here(), goal, DryLand()).corners;
    // Corners closer than this count as reached; aiming at one underfoot would give no useful
    // direction. With no corner left, or no path at all, it heads straight for the goal.
    const auto next = std::ranges::find_if(corners, [](Vec3 it) { return Length(Flat(it - Here())) > kNearEnough; });
    return Along((next == corners.end() ? goal : *next) - Here());
}

// Keeps between 2 and 4 m above the goal, with no height key in between, so that it does not bob:
// for a goal at 10 it climbs below 12 and sinks above 14. If something is in the way, it only
// climbs until the way is free.
Vec3 TestPlayer::FlyTo(Vec3 goal) {
    const Vec3 way = Flat(goal - Here());
    const bool isBlocked = IsBlocked(Here() + kUp * 0.6f, Normalized(way) * std::min(Length(way), 8.f), 1.f);
    if (isBlocked || Here().y < goal.y + 2.f) Hold(Key::Space);
    if (!isBlocked && Here().y > goal.y + 4.f) Hold(Key::C);
    if (!isBlocked && Length(way) > 2.f) Hold(Key::W);
    return Along(way);
}

/// In the right-hand lane, and slowly at both ends of the street.
Vec3 TestPlayer::DriveTo(Vec3 goal) {
    constexpr float kLane = 2.2f;
    constexpr float kLookAhead = 9.f;
    // From the next frame on `IsDownTheRoad` says no, so `Decide` goes on foot until then.
    if (SecondsStuck() > 2) walksUntil = frame + 8 * kSecond;  // round whatever is in the way
    // The hero has the car as its parent, so this may run only once `Become` has confirmed the
    // form.
    const Object& car = *game.Hero().Self().Parent();
    const Vec3 street = CompassPointOf(goal - Here());
    const float left = Dot(goal - Here(), street);
    // A point 9 m ahead of the car, measured along the street, on the goal's line but shifted into
    // the lane. With 120 m left it lies 111 m before the goal.
    const Vec3 aim = goal + Cross(kUp, street) * kLane - street * (left - kLookAhead);
    const float turn = AngleDifference(EulerAngles(car.Rotation()).y, EulerAngles(LookRotation(aim - Here())).y);
    if (std::abs(turn) > 3.f) Hold(turn > 0.f ? Key::D : Key::A);

    const float speed = Dot(car.Get<Body>()->Velocity(), car.Forward());
    // A third of the distance left, within limits: 30 m gives 10, 90 m gives 18, 6 m gives 4. A
    // sharp turn is taken at 4.
    const float wantedSpeed = std::abs(turn) > 15.f ? 4.f : Clamp(left / 3.f, 4.f, 18.f);
    if (speed < wantedSpeed) Hold(Key::W);
    // Between the two limits it coasts, rather than switching between throttle and brake.
    if (speed > wantedSpeed + 1.5f) Hold(Key::S);
    return Along(street);
}

// Far off and at the hero's own height, so that the view stays level and small steps hardly turn
// it.
Vec3 TestPlayer::Along(Vec3 way) const {
    return Here() + Normalized(Flat(way)) * 200.f;
}

Ref<Object> TestPlayer::NearestMark() const {
    Ref<Object> nearest;
    for (const MarkerInfor& mark : Marker::instance->markers) {
        // A mark may outlast its target. If none is standing, the result is null.
        if (!IsStanding(*mark.target)) continue;
        if (!nearest || DistanceTo(*mark.target) < DistanceTo(*nearest)) nearest = mark.target;
    }
    return nearest;
}

Ref<Object> TestPlayer::NearestThreat() const {
    Ref<Object> nearest;
    for (const Ref<Collider> seen : physics::CollidersInSphere(Here(), kGunRange, LayerMask::Of({layer::kCharacter}))) {
        Object& person = seen->Self();
        // Cheap checks first: the sweep for a clear shot is made only for someone nearer than the
        // best so far.
        if (!person.Get<Entity>() || (nearest && DistanceTo(person) >= DistanceTo(*nearest))) continue;
        if (HasClearShotAt(person)) nearest = person;
    }
    return nearest;
}

/// From where the camera will be once it has turned to the target.
bool TestPlayer::HasClearShotAt(const Object& target) const {
    // Takes away the camera's present heading and puts the heading to the target in its place,
    // which swings the camera's offset around the hero.
    const Quat turn = LookRotation(Flat(target.Position() - Here())) *
                      Inverse(LookRotation(Flat(game.Hero().cameraMain->Self().Forward())));
    const Vec3 eye = Here() + turn * (game.Hero().cameraMain->Self().Position() - Here());
    const Vec3 way = MiddleOf(target) - eye;
    const auto hit = physics::CastSphere({eye, way}, 0.1f, Length(way), kObstacles);
    // The target may be on an obstacle layer itself, so hitting it first still counts as clear.
    return !hit || &*hit->object == &target;
}

// Looks 2 m ahead: there must be dry mesh within half a metre of that point, and no fire within
// one.
bool TestPlayer::IsSafeToStep(Vec3 direction) const {
    const Vec3 there = Here() + direction * 2.f;
    const auto burns = [](Ref<Collider> it) { return bool{it->Self().Get<FireTrigger>()}; };
    return navigation::Nearest(there, 0.5f, DryLand()) &&
           std::ranges::none_of(physics::CollidersInSphere(there, 1.f), burns);
}

/// Whether both the hero and the goal are on one straight street, and far enough apart to be worth a drive.
bool TestPlayer::IsDownTheRoad(Vec3 goal) const {
    const Vec3 way = Flat(goal - Here());
    const float along = Dot(way, CompassPointOf(way));
    // What is left of `way` across the street: (5, 0, 120) is 5 m off and passes, (40, 0, 60) is
    // 40 m off and does not.
    const bool isInLine = Length(way - CompassPointOf(way) * along) < 9.f;
    const bool isOnRoad = goal.y == content::city::kRoadLevel;
    // A drive starts only beyond 100 m, but a car stays a car for the rest of the way.
    return frame >= walksUntil && isOnRoad && isInLine && (along > 100.f || game.Hero().playerEnum == PlayerEnum::Car);
}

// Moving 1.5 m from the last noted place starts the count afresh. The result is in whole seconds,
// so 49 calls still give 0.
int TestPlayer::SecondsStuck() {
    if (Distance(Here(), lastHeadway) > 1.5f) {
        lastHeadway = Here();
        framesStuck = 0;
    }
    return ++framesStuck / kSecond;
}

int TestPlayer::SecondsWithoutAHit(const Object& enemy) {
    const int health = enemy.Get<Entity>()->health;
    // Any change of health counts as a hit, and so does turning to an enemy whose health differs.
    if (std::exchange(lastEnemyHealth, health) != health) framesWithoutAHit = 0;
    return ++framesWithoutAHit / kSecond;
}

// Callers ask again each frame until it holds. Robot and eagle share one key.
bool TestPlayer::Become(PlayerEnum form) {
    if (game.Hero().playerEnum == form) return true;
    Tap(form == PlayerEnum::Car ? Key::Digit2 : Key::Digit1);
    return false;
}

void TestPlayer::Tap(Key key, int everyFrames) {
    // Down for the first two frames of each period, by the common frame counter: with 10, frames
    // 0, 1, 10, 11. The pause between lets the next press count as a new one.
    if (frame % everyFrames < 2) Hold(key);
}

void TestPlayer::MoveFingers() {
    for (const Key key : held) {
        if (!wanted.contains(key)) game.KeyUp(key);
    }
    for (const Key key : wanted) {
        if (!held.contains(key)) game.KeyDown(key);
    }
    // Keys in both sets got no event and stay down. Emptying `wanted` makes the next frame choose
    // from nothing.
    held = std::exchange(wanted, {});
}
