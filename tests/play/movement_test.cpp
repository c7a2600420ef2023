/*
 * Plays the hero's movement through simulated keys and mouse, frame by frame, and checks speed,
 * position, animation state, camera set and rope state against tuned numbers. Tests build a fresh
 * game at a named place, bring the player into a situation, then wait either for a fixed time or
 * until a condition holds. Where a wait's result is compared with a number, that result is the
 * time the wait took. Keys stay down until they are released, so the order of presses and releases
 * carries from one step to the next. The last test replaces the scripts with seeded chance input
 * and checks rules that must hold whatever the player does.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/layers.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "game/character/rope/rope.h"
#include "game/world/props/pseudo_dynamic_object.h"
#include "support/city_walk.h"

namespace {

using namespace engine;
using content::city::kGroundLevel;
using content::city::kSeaLevel;
using content::city::TheLayout;
using AnimState = CityWalk::Controller::AnimState;
using RopeState = CityWalk::Controller::RopeShootState;

const content::city::Building::Tier& SpireFoot() {
    return TheLayout().BuildingNamed("Spire").tiers.front();
}

/// Faces the Spire's front from that far away.
void GoBeforeTheSpire(CityWalk& game, float distance) {
    // The aim point of the rope flight test uses the same 5 units off the centre, so a player
    // placed here looks straight at it with no sideways angle.
    game.GoTo({SpireFoot().plan.Center().x + 5.f, kGroundLevel, SpireFoot().plan.min.y - distance}, 0.f);
}

// Runs at the wall with W while Space is held, then lets go of both, so the hold has to last
// without any key. The final second lets the player settle before a test measures anything.
void ClingToTheSpire(CityWalk& game) {
    GoBeforeTheSpire(game, 2.f);
    game.KeyDown(Key::W);
    game.Hold(Key::Space, 0.4f);
    game.KeyUp(Key::W);
    game.WaitUntil([&] { return game.body->animState == AnimState::WallClimb; }, 0.5f);
    game.Wait(1.f);
}

TEST(Movement, RunsWalksCrouchesAndSprints) {
    CityWalk game{"Runway"};
    // Releases only the three modifiers, not W, so the W pressed by the first call stays down for
    // the later ones. The first 1.5 s let the speed settle; the distance covered in the following
    // second is then the speed itself.
    const auto speedWith = [&](std::initializer_list<Key> keys) {
        for (const Key key : {Key::CapsLock, Key::C, Key::LeftShift}) game.KeyUp(key);
        for (const Key key : keys) game.KeyDown(key);
        game.Wait(1.5f);
        const Vec3 from = game.Position();
        game.Wait(1.f);
        return Distance(from, game.Position());
    };
    const Ref<CapsuleCollider> capsule = game.Player().Self().Get<CapsuleCollider>();

    EXPECT_NEAR(speedWith({Key::W}), 4.5f, 0.1f);
    EXPECT_NEAR(speedWith({Key::CapsLock}), 1.6f, 0.1f);
    // Walking wins over sprinting when both keys are held, hence the same 1.6 as before.
    EXPECT_NEAR(speedWith({Key::CapsLock, Key::LeftShift}), 1.6f, 0.1f);
    EXPECT_NEAR(speedWith({Key::C}), 1.2f, 0.1f);
    // C is still down after the call, so the capsule is measured while crouched: 1.8 * 0.6 = 1.08.
    // The next call releases C first, which is why the full 1.8 is expected after it.
    EXPECT_FLOAT_EQ(capsule->Height(), 1.8f * 0.6f);
    EXPECT_NEAR(speedWith({Key::LeftShift}), 7.f, 0.1f);
    EXPECT_FLOAT_EQ(capsule->Height(), 1.8f);
    EXPECT_EQ(game.CameraSet(), "Sprint");

    // The helper never releases W, so without this line the empty key list would still measure a
    // run.
    game.KeyUp(Key::W);
    EXPECT_LT(speedWith({}), 0.01f);
}

TEST(Movement, RunsBackAtOnceEvenWhileTheCameraIsKeptBehind) {
    for (const bool touch : {false, true}) {
        OnFoot game{OnFoot::Yard(), {.touchControls = touch}};
        game.Drag({1100.f, 500.f}, {1101.f, 500.f});
        game.Hold(Key::S, 3.f);
        EXPECT_LT(game.Position().z, -11.f) << (touch ? "touch" : "mouse");
    }
}

TEST(Movement, AJumpCostsStaminaAndIsRefusedTiredCrouchedOrAiming) {
    CityWalk game{"Runway"};
    // Returns the highest upward speed seen in ten frames: about 12 for a real jump, near 0 for a
    // refused one. The two frames after the release let the game see the key up before the next
    // press.
    const auto jumps = [&] {
        game.KeyDown(Key::Space);
        float fastest = 0.f;
        for (int frame = 0; frame < 10; ++frame) {
            game.RunFrames();
            fastest = std::max(fastest, game.Velocity().y);
        }
        game.KeyUp(Key::Space);
        game.RunFrames(2);
        return fastest;
    };

    const float rested = game.Stamina();
    EXPECT_NEAR(jumps(), 12.f, 0.25f);
    EXPECT_NEAR(game.Stamina(), rested - 5.f, 0.01f);
    // The landing must be over before the refusals are tried, or a jump could fail merely because
    // the player is still in the air.
    game.WaitUntil([&] { return game.Playing() == "HeroLand"; }, 3.f);
    EXPECT_FALSE(game.HasFlyCamera());
    game.Wait(1.f);

    // Each key gets 0.3 s to take effect before the jump is tried, and 1.5 s after its release so
    // that one pose does not leak into the next round.
    for (const Key held : {Key::C, Key::MouseLeft}) {
        game.KeyDown(held);
        game.Wait(0.3f);
        EXPECT_LT(jumps(), 0.5f);
        game.KeyUp(held);
        game.Wait(1.5f);
    }
    // One less than the 5 that a jump costs, so this refusal comes from stamina alone.
    game.Player().stats.stamina.Current = 4.f;
    EXPECT_LT(jumps(), 0.5f);
}

TEST(Movement, VaultsOntoLowAndMediumBoxesAndJumpsAtAHighOne) {
    const struct {
        const char* place;
        const char* state;
        // Height of the box above the ground, where the player's position must end up after the
        // vault.
        float top;
    } boxes[] = {{"Low Obstacle", "VaultLow", 0.9f}, {"Medium Obstacle", "VaultMedium", 1.2f}};
    for (const auto& box : boxes) {
        CityWalk game{box.place};
        game.Press(Key::Space);
        game.WaitUntil([&] { return game.Playing() == box.state; }, 0.3f);
        game.Wait(1.5f);
        EXPECT_NEAR(game.Position().y, kGroundLevel + box.top, 0.03f) << box.place;
        EXPECT_EQ(game.Playing(), "Grounded");
        // A vault that ended with the collider off would still pass the height check, so this is
        // checked separately.
        EXPECT_TRUE(game.Player().Self().Get<Collider>()->IsEnabled());
    }

    CityWalk game{"High Obstacle"};
    game.Press(Key::Space);
    game.RunFrames(2);
    EXPECT_EQ(game.body->animState, AnimState::Jump);
}

TEST(Movement, ARopeFiredInTheMiddleOfAVaultWaitsForItsEnd) {
    CityWalk game{"Medium Obstacle"};
    game.Press(Key::Space);
    game.WaitUntil([&] { return game.Playing() == "VaultMedium"; }, 0.3f);
    // Fires the rope when the player is 0.5 up a box of 1.2, clearly inside the vault and not at
    // either end.
    game.WaitUntil([&] { return game.Position().y > kGroundLevel + 0.5f; }, 1.f);
    game.Press(Key::Q);
    game.Wait(1.5f);
    EXPECT_NEAR(game.Position().y, kGroundLevel + 1.2f, 0.03f);
    EXPECT_TRUE(game.Player().Self().Get<Collider>()->IsEnabled());
}

TEST(Movement, ClingsToABuildingClimbsItAndIsLiftedOntoTheRoof) {
    CityWalk game{"Spire"};
    ClingToTheSpire(game);
    EXPECT_EQ(game.CameraSet(), "WallClimb");
    EXPECT_EQ(game.Playing(), "WallClimb");
    EXPECT_NEAR(game.Velocity().y, 0.f, 0.1f);

    game.KeyDown(Key::W);
    // W is needed only to reach the edge. It is released as soon as the corner begins, so the 0.2
    // s move onto the roof has to finish by itself.
    game.WaitUntil([&] { return game.body->IsCuttingACorner(); });
    game.KeyUp(Key::W);
    EXPECT_NEAR(game.WaitUntil([&] { return !game.body->IsCuttingACorner(); }), 0.2f, 0.03f);
    game.Wait(1.f);
    // The roof meant here is that of the lowest tier, not the top of the whole building.
    EXPECT_NEAR(game.Position().y, SpireFoot().top, 0.03f);
    EXPECT_EQ(game.Playing(), "Grounded");
    EXPECT_EQ(game.CameraSet(), "Default");
}

TEST(Movement, AJumpOffAWallPreventsANewHoldForASecond) {
    CityWalk game{"Spire"};
    ClingToTheSpire(game);
    game.Hold(Key::W, 1.f);
    game.Wait(1.f);
    // The player stands on the low z side of the wall, so moving away lowers z and the difference
    // taken below grows positive.
    const float atTheWall = game.Position().z;

    game.Press(Key::Space);
    float farthest = 0.f;
    for (int frame = 0; frame < 45; ++frame) {
        game.RunFrames();
        // Checked on every frame, since a hold that was caught and lost again would not show at
        // the end.
        ASSERT_FALSE(game.body->hasWall());
        farthest = std::max(farthest, atTheWall - game.Position().z);
    }
    EXPECT_GT(farthest, 1.5f);
}

// The parameter says whether the player has the rope.
class Gliding : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Movement, Gliding, testing::Bool());

TEST_P(Gliding, StartsInAFallFromATallRoofWithOrWithoutTheRopeAndWithItEndsUpright) {
    CityWalk game{"Spire Roof"};
    game.body->useRope = GetParam();
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return game.body->gliding(); });
    // The glide begins only once the fall has reached about 10.5 units per second, so this also
    // pins down the speed that triggers it.
    EXPECT_NEAR(game.Velocity().y, -10.5f, 0.5f);
    EXPECT_TRUE(game.HasFlyCamera());
    game.Wait(0.4f);
    EXPECT_GT(AngleBetween(game.body->CharacterModel->LocalRotation(), kNoRotation), 30.f);

    game.WaitUntil([&] { return game.body->OnGround; });
    game.KeyUp(Key::W);
    game.Wait(0.1f);
    if (!GetParam()) return;  // the step that rights a glider belongs to the rope, which every player has
    EXPECT_FALSE(game.HasFlyCamera());
    EXPECT_EQ(game.body->CharacterModel->LocalRotation(), kNoRotation);
}

TEST(Movement, NoFallHurtsAHero) {
    CityWalk game{"Runway"};
    const float health = game.Player().Health.Current;
    const Vec3 ground = game.Position();
    for (float height = 200.f; height < 202.f; height += 0.4f) {  // some touch the ground before the ray finds it
        game.Teleport(ground + kUp * height, 90.f);
        game.WaitUntil([&] { return game.body->OnGround; });
        // Leaves time for harm that is dealt shortly after the landing to show up in the health.
        game.Wait(0.1f);
        ASSERT_EQ(game.Player().Health.Current, health);
    }
}

TEST(Movement, TheRopeFliesThePlayerToAWall) {
    CityWalk game{"Spire"};
    const auto& tower = TheLayout().BuildingNamed("Spire").tiers[1];
    const Vec3 aim{tower.plan.Center().x + 5.f, 28.f, tower.plan.min.y};
    GoBeforeTheSpire(game, 24.f);
    // The 0.42 s expected below holds for a shot of about this length, so a changed layout fails
    // here and not in a puzzling way later.
    ASSERT_NEAR(Distance(game.Position(), aim), 40.f, 2.f);
    game.LookAt(aim);

    game.KeyDown(Key::Q);
    game.WaitUntil([&] { return game.body->rope->RopeEnabled(); }, 0.1f);
    game.KeyUp(Key::Q);
    // The time counts from the moment the rope appeared, since the wait before this one has
    // already used up the delay after the key press.
    EXPECT_NEAR(game.WaitUntil([&] { return game.body->RopeState() == RopeState::Flying; }), 0.42f, 0.03f);
    game.Press(Key::Q);
    EXPECT_EQ(game.body->RopeState(), RopeState::Flying) << "a second shot within the second does nothing";
    EXPECT_EQ(game.body->rope->Self().Get<LineRenderer>()->points.size(), 2u);
    EXPECT_TRUE(game.HasFlyCamera());

    game.WaitUntil([&] { return game.body->animState == AnimState::WallClimb; }, 3.f);
    game.Wait(1.f);
    EXPECT_EQ(game.Playing(), "WallClimb");
    EXPECT_LT(Distance(game.Position(), aim), 3.f);
    EXPECT_LT(AngleBetween(game.Player().Self().Forward(), kForward), 1.f);
    EXPECT_EQ(game.CameraSet(), "WallClimb");
    EXPECT_FALSE(game.body->rope->RopeEnabled());
}

TEST(Movement, AJumpOrARespawnEndsARopeFlightAndTakesTheRopeAway) {
    for (const bool jump : {true, false}) {
        CityWalk game{"Spire"};
        GoBeforeTheSpire(game, 24.f);
        game.Look({0.f, 1.f, 1.f});
        game.Press(Key::Q);
        // A shot of about 40 units took 0.42 s to start the flight, so after 0.8 s the player is
        // under way.
        game.Wait(0.8f);
        ASSERT_EQ(game.body->RopeState(), RopeState::Flying);
        // The second round calls ClimbEnd directly and does not go through a whole respawn.
        jump ? game.Press(Key::Space) : game.body->ClimbEnd();
        game.RunFrames(2);
        EXPECT_EQ(game.body->animState, AnimState::Move);
        EXPECT_FALSE(game.body->rope->RopeEnabled());
        EXPECT_LT(AngleBetween(game.Player().Self().Up(), kUp), 1.f);
    }
}

TEST(Movement, TheRopeYanksALooseThingAndFailsAtTheSky) {
    CityWalk game{"Runway"};
    const Vec3 ahead = game.Player().Self().Forward();
    Object& crate = CreateObject("Crate", game.Position() + ahead * 10.f + kUp * 0.5f);
    crate.SetLayer(content::layer::kSmallDynamic).Add<BoxCollider>();
    const Body& loose = crate.Add<Body>(20.f);
    game.LookAt(crate.Position());

    game.KeyDown(Key::Q);
    game.WaitUntil([&] { return game.body->rope->RopeEnabled(); }, 0.1f);
    game.KeyUp(Key::Q);
    EXPECT_NEAR(game.WaitUntil([&] { return loose.Speed() > 1.f; }), 0.52f, 0.03f);
    // Negative along the view direction means that the crate flies back towards the player.
    EXPECT_LT(Dot(loose.Velocity(), ahead), -30.f);
    EXPECT_GT(loose.Velocity().y, 20.f);
    game.Wait(1.f);
    EXPECT_FALSE(game.body->rope->RopeEnabled());

    // Forward plus up is 45 degrees above the horizon, where the open runway offers the rope
    // nothing to hit.
    game.Look(ahead + kUp);
    game.Press(Key::Q);
    game.WaitUntil([&] { return game.Playing() == "Fail"; }, 0.3f);
    game.WaitUntil([&] { return game.Playing() == "Grounded" && !game.body->rope->RopeEnabled(); }, 1.f);
}

TEST(Movement, TheRopePullsALoosePropWithoutStoppingItsDrift) {
    CityWalk game{"Runway"};
    const Vec3 ahead = game.Player().Self().Forward();
    // Level and at right angles to the pull, so the speed along it shows the drift apart from what
    // the rope adds.
    const Vec3 side = Cross(kUp, ahead);
    Object& bin = CreateObject("Bin", game.Position() + ahead * 10.f + kUp * 0.8f);
    bin.SetLayer(content::layer::kSmallDynamic).Add<BoxCollider>();
    auto& prop = bin.Add<KavoGame::GlobalComponent::PseudoDynamicObject>();
    prop.BodyMass = 20;
    // Without gravity the bin stays at the height that was aimed at while the rope is on its way.
    Body& loose = prop.ReplaceOnDynamic().SetGravity(false);
    game.LookAt(bin.Position());
    loose.SetVelocity(side * 2.f);

    game.KeyDown(Key::Q);
    game.WaitUntil([&] { return game.body->rope->RopeEnabled(); }, 0.1f);
    game.KeyUp(Key::Q);
    // The bin already drifts at 2, so the threshold must lie above that or the wait would end at
    // once. The resting crate in the test before could use 1.
    EXPECT_NEAR(game.WaitUntil([&] { return loose.Speed() > 5.f; }), 0.52f, 0.03f);
    EXPECT_LT(Dot(loose.Velocity(), ahead), -6.f);
    EXPECT_GT(loose.Velocity().y, 4.f);
    EXPECT_NEAR(Dot(loose.Velocity(), side), 2.f, 0.2f) << "the pull adds to the way it was drifting";
}

TEST(Movement, WadesInSwimsAndWadesOut) {
    CityWalk game{"Beach"};
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return game.Playing() == "Swim"; }, 20.f);
    game.Wait(4.f);
    EXPECT_NEAR(Length(game.Velocity()), 2.5f, 0.1f);
    // The position is at the feet. With a standing height of 1.8, feet 1.6 below the surface leave
    // about 0.2 above it.
    EXPECT_NEAR(game.Position().y, kSeaLevel - 1.6f, 0.1f);

    game.KeyUp(Key::W);
    game.KeyDown(Key::S);
    game.WaitUntil([&] { return game.Position().y > kSeaLevel; }, 20.f);
    EXPECT_EQ(game.Playing(), "Grounded");
}

TEST(Movement, AGlideIntoTheSeaEndsWithTheHeadAboveWater) {
    CityWalk game{"Quay"};
    game.Look(kBack);
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return game.body->gliding(); });
    game.WaitUntil([&] { return game.Playing() == "Swim"; });
    game.KeyUp(Key::W);
    game.Wait(5.f);
    EXPECT_FALSE(game.body->gliding());
    // Measured at the head bone because the position, being at the feet, is under water for any
    // swimmer.
    EXPECT_GT(game.body->MainAnimator->Bone("head")->Position().y, kSeaLevel);
}

/// Presses and releases keys and moves the mouse by chance.
void Mash(CityWalk& game, RandomStream& random) {
    // W and Q are listed twice, so each is picked 2 times in 11 and the others once, which brings
    // more running and more rope shots.
    static constexpr Key kKeys[] = {Key::W, Key::W, Key::A,         Key::S, Key::D,        Key::Space,
                                    Key::C, Key::Q, Key::LeftShift, Key::Q, Key::MouseLeft};
    const Key key = random.Pick(kKeys);
    // A key keeps its state until it is picked again. W ends up down after 80% of its picks and
    // the others after 25%, so the player mostly moves forward while the rest come and go.
    const float shareHeld = key == Key::W ? 0.8f : 0.25f;
    random.Chance(shareHeld) ? game.KeyDown(key) : game.KeyUp(key);
    game.MouseBy({random.Range(-150.f, 150.f), random.Range(-60.f, 60.f)});
}

bool IsInsideABuilding(Vec3 point) {
    // The tiny radius makes this a test of a single point, and only colliders on this one layer
    // count.
    return !physics::CollidersInSphere(point, 0.01f, LayerMask::Of({content::layer::kComplexStaticObject})).empty();
}

TEST(Movement, TenMinutesOfChanceInputNeverTrapThePlayer) {
    CityWalk game{"Plaza"};
    game.Player().Immortal = true;
    // The fixed seed repeats the same input on every run, so a failure can be played again.
    RandomStream random{7};
    std::set<std::string_view> played;
    int checksIndoors = 0;  // the end of a rope flight may dip into a wall for a step
    // 20 spells of 250 moves of 6 frames make 30000 frames, which are ten minutes at 50 frames a
    // second.
    for (int spell = 0; spell < 20; ++spell) {
        game.Player().stats.stamina.Current = game.Player().stats.stamina.Max;
        for (int move = 0; move < 250; ++move) {
            Mash(game, random);
            game.RunFrames(6);
            // The set keeps views and not copies, so the names that Playing returns must outlive
            // the loop.
            played.insert(game.Playing());
            const Vec3 at = game.Position();
            ASSERT_TRUE(IsFinite(at));
            // Starts one unit above the feet, because a ray from the feet themselves could begin
            // in the ground and miss it.
            const Ray down{at + kUp, kDown};
            ASSERT_TRUE(physics::CastRay(down, kInfinity, game.body->advancedSettings.GroundLayerMask))
                << "under the ground at " << at.x << ", " << at.y << ", " << at.z << " in spell " << spell;
            // Counts checks in a row, 6 frames apart. Inside, outside, inside gives 1, 0, 1 and
            // passes; inside twice running gives 2 and fails. Cutting a corner resets the count,
            // as that move may pass through the edge.
            checksIndoors =
                IsInsideABuilding(at + kUp * 0.7f) && !game.body->IsCuttingACorner() ? checksIndoors + 1 : 0;
            ASSERT_LT(checksIndoors, 2) << "left inside a building in spell " << spell;
        }

        for (const Key key :
             {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::C, Key::Q, Key::LeftShift, Key::MouseLeft})
            game.KeyUp(key);
        // With all keys up the player must come to rest unaided. The animation and the
        // controller's state have to agree: WallClimb with WallClimb, and both Grounded and Swim
        // with Move.
        game.WaitUntil([&] {
            const std::string_view state = game.Playing();
            const AnimState kept = state == "WallClimb" ? AnimState::WallClimb : AnimState::Move;
            return (state == "Grounded" || state == "Swim" || state == "WallClimb") && game.body->animState == kept;
        });
        // HasFailure is true once any check has failed, so the test stops at the first bad spell
        // and names it.
        ASSERT_FALSE(testing::Test::HasFailure()) << "stuck in " << game.Playing() << " after spell " << spell;
    }
    // Guards the test itself: if chance input no longer reached these moves, the checks above
    // would prove little. Other animations may appear as well.
    EXPECT_THAT(played, testing::IsSupersetOf({"Air", "Glide", "WallClimb", "RopeFly", "Crouch", "HeroLand", "Fail"}));
}

}  // namespace
