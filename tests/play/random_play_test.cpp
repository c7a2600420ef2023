/*
 * Plays ten minutes of random input, from ten places in the city with four rounds of 15 seconds
 * each. Monkey presses keys and moves the mouse, and after every step checks that the player is
 * above the ground. After each round it lets go of its keys, and ExpectNotStuck gives the player
 * up to a minute to come to rest. The animation states seen on the way are gathered over the whole
 * run, to prove at the end that it got to climbing, jumping and the rope.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/city/layout.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "game/world/shop/player_store_profile.h"
#include "support/on_foot.h"

using namespace engine;
using AnimState = KavoGame::Character::CharacterController::AnimationController::AnimState;
namespace city = content::city;

namespace {

/// Presses the keys and moves the mouse without any plan.
class Monkey {
public:
    // The same seed gives the same choices, so a failure can be played again. The game is only
    // referred to and must outlive the Monkey.
    Monkey(OnFoot& played, std::uint64_t seed) : game(played), random(seed) {}

    void Play(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / 0.02f); ++frame) {
            for (Habit& habit : habits) {
                // The chance per step is the step's length over the average time in the present
                // state. W, held for 4 seconds on average, is let go with a chance of 0.02 / 4 =
                // 0.005, which takes 200 steps or 4 seconds on average.
                if (random.Range(0.f, 1.f) < 0.02f / (habit.isDown ? habit.secondsDown : habit.secondsUp)) Flip(habit);
            }
            // The mouse keeps its motion for 20 steps on average, so the view turns steadily
            // instead of trembling on the spot.
            if (random.Range(0.f, 1.f) < 0.05f) mouse = {random.Range(-12.f, 12.f), random.Range(-4.f, 4.f)};
            game.MouseBy(mouse);
            game.RunFrames();
            statesSeen.insert(game.Player().animController->animState);
            // A failed ASSERT leaves only the function it stands in; this wrapper makes Play stop
            // as well.
            ASSERT_NO_FATAL_FAILURE(ExpectAboveGround());
        }
    }

    // Must come before ExpectNotStuck, or the keys still held would go on moving the player.
    void LetGo() {
        for (Habit& habit : habits) {
            if (habit.isDown) Flip(habit);
        }
    }

    std::set<AnimState> statesSeen;

private:
    struct Habit {
        Key key;
        float secondsDown;  // on average
        float secondsUp;
        bool isDown = false;
    };

    void Flip(Habit& habit) {
        habit.isDown = !habit.isDown;
        habit.isDown ? game.KeyDown(habit.key) : game.KeyUp(habit.key);
    }

    void ExpectAboveGround() {
        const Vec3 at = game.Position();
        ASSERT_TRUE(IsFinite(at));
        const LayerMask ground = layers::Mask({"Terrain", "ComplexStaticObject", "SimpleStaticObject"});
        ASSERT_TRUE(physics::CastRay({at + kUp, kDown}, kInfinity, ground)) << at.x << " " << at.y << " " << at.z;
        // Below the streets there are only stairs and the sea.
        const auto surface = physics::CastRay({WithY(at, 1.f), kDown}, kInfinity, layers::Mask({"Terrain"}));
        // The ray starts at height 1 whatever the player's height, and so finds a street above a
        // player who fell through it. With the street at 0 and the player at -3, 0 < -2 is false
        // and the check fails. On a roof at 20, 0 < 21 holds.
        ASSERT_TRUE(!surface || surface->point.y < at.y + 1.f) << at.x << " " << at.y << " " << at.z;
    }

    OnFoot& game;
    RandomStream random;
    Vec2 mouse;
    std::vector<Habit> habits{
        {Key::W, 4.f, 1.f},         {Key::S, 0.5f, 6.f},         {Key::A, 0.7f, 3.f},        {Key::D, 0.7f, 3.f},
        {Key::Space, 0.15f, 2.f},   {Key::Q, 0.15f, 3.f},        {Key::LeftShift, 2.f, 4.f}, {Key::C, 1.f, 8.f},
        {Key::MouseLeft, 1.f, 4.f}, {Key::MouseRight, 1.f, 8.f}, {Key::X, 0.1f, 3.f},        {Key::CapsLock, 1.f, 15.f},
    };
};

/// Lets go of any wall or rope, as a player would, and then must come to rest where it can stand or swim.
void ExpectNotStuck(OnFoot& game) {
    const auto& player = game.Player();
    const auto& body = *player.animController;
    const auto isFree = [&] {
        const Symbol shown = body.MainAnimator->Current().name;
        return !player.Dead && body.OnGround && body.animState == AnimState::Move && player.collider->IsEnabled() &&
               (shown == Symbol{"Grounded"} || shown == Symbol{"Swim"});
    };
    for (int second = 0; second < 60 && !isFree(); ++second) {
        if (body.animState == AnimState::WallClimb || body.animState == AnimState::RopeFly) game.Press(Key::Space);
        game.Wait(1.f);
    }
    const Vec3 at = game.Position();
    // Asked once more, because the loop also ends when the 60 seconds are over.
    EXPECT_TRUE(isFree()) << NameOf(body.animState) << " at " << at.x << " " << at.y << " " << at.z;
}

TEST(RandomPlay, TenMinutesNeverLeaveThePlayerStuckOrUnderTheGround) {
    constexpr const char* kStarts[] = {"Plaza",  "Downtown", "Old Town",     "Spire Roof",  "Quay",
                                       "Market", "Beach",    "Freight Yard", "Garden Lane", "Tank Farm"};
    OnFoot game;
    game.DoWithoutHelp();
    for (const char* weapon : {"Bat", "Glock", "Shotgun", "Lasergun", "RPG", "Minigun"})
        KavoGame::Shop::PlayerStoreProfile::Instance().ChangeWeaponStatus(weapon, true);

    Monkey monkey{game, 1};
    for (const char* start : kStarts) {
        SCOPED_TRACE(start);
        game.Teleport(city::TheLayout().PlaceNamed(start).position);
        for (int round = 0; round < 4; ++round) {
            game.Player().stats.stamina.Setup();
            ASSERT_NO_FATAL_FAILURE(monkey.Play(15.f));
            monkey.LetGo();
            ExpectNotStuck(game);
        }
    }
    // Without this the test could pass with a player who hardly did anything.
    EXPECT_THAT(monkey.statesSeen, testing::IsSupersetOf({AnimState::MoveAim, AnimState::Crouch, AnimState::Jump,
                                                          AnimState::WallClimb, AnimState::RopeFly}));
}

}  // namespace
