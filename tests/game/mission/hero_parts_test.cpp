/*
 * Tests single parts of the mission hero, such as aiming, camera, timer and thrown blade, and the
 * drop pool, each in a small scene of its own. A test creates just the objects it needs, sets
 * public fields by hand, then advances the game by frames or seconds and reads transforms, flags
 * and the time scale. Where the moment matters, the looks are placed on either side of a deadline,
 * so changing a duration means moving the waits around it as well.
 */
#include <gtest/gtest.h>

#include "content/layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "game/character/aiming/target_manager.h"
#include "game/mission/hero/camera_effects.h"
#include "game/mission/hero/partical_controller.h"
#include "game/mission/hero/ray_shoot.h"
#include "game/mission/hero/timer_manager.h"
#include "game/mission/hero/weapon_script.h"
#include "game/mission/spawning/kavo_pool_manager.h"
#include "support/playtest.h"

namespace {

using namespace engine;
using namespace game;

TEST(HeroParts, AShakeStaysInItsPlaneKeepsARunningCompletionAndPutsTheRigBack) {
    Sandbox game;
    const Vec3 rest{1.f, 2.f, 3.f};
    Object& rig = CreateObject("Rig", rest);
    auto& shake = rig.Add<CameraShake>();
    // Name, reach and duration: the offset stays within 0.3 on each axis, and the 0.5 s end
    // between the looks at 0.4 and 0.6.
    shake.shakeConfigs = {{"Grounded", 0.3f, 0.5f}};
    game.RunFrames();

    int done = 0;
    shake.Shake("Grounded", {shake, [&] { ++done; }});
    game.Wait(0.4f);
    const Vec3 offset = glm::abs(rig.Position() - rest);
    EXPECT_TRUE(offset.x > 0.f && offset.x <= 0.3f && offset.y <= 0.3f && offset.z == 0.f);
    EXPECT_EQ(done, 0);
    // A name without a config still brings the waiting completion at once. The first shake's end,
    // due at 0.5 s, must not call it a second time, and the rig has to be exactly back at rest.
    shake.Shake("Unknown");
    EXPECT_EQ(done, 1);
    game.Wait(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rig.Position(), rest);
}

TEST(HeroParts, AShakeHoldsStillWhileTheGameIsPaused) {
    Sandbox game;
    Object& rig = CreateObject("Rig");
    auto& shake = rig.Add<CameraShake>();
    shake.shakeConfigs = {{"Slam Skill", 0.3f, 1.f}};
    game.RunFrames();
    shake.Shake("Slam Skill");
    game.RunFrames(3);
    time::SetScale(0.f);
    // One frame may pass after the change of scale before the place is read; the ten after it must
    // not move the rig.
    game.RunFrames();
    const Vec3 paused = rig.Position();
    game.RunFrames(10);
    EXPECT_EQ(rig.Position(), paused);
    time::SetScale(1.f);
}

TEST(MissionPool, ADropTakenEarlyAndHandedOutAgainOutlivesTheFirstOnesDelay) {
    Sandbox game;
    auto& pool = CreateObject("Pool").Add<kavoPoolManager>();
    const Template coin{"Coin", [](Object&) {}};
    Object& first = pool.InitObject(coin, kZero);
    pool.DestroyObject(first, 1.f);
    game.Wait(0.5f);
    first.SetActive(false);  // picked up
    Object& second = pool.InitObject(coin, kOne);
    // If the pool handed out another object, the two delays would never meet and the rest would
    // prove nothing.
    ASSERT_EQ(&second, &first);
    // The first delay is due at 1.0 s and this one, started at 0.5 s, at 1.5 s. The looks at 1.2 s
    // and 1.7 s fall between the two and after both.
    pool.DestroyObject(second, 1.f);
    game.Wait(0.7f);
    EXPECT_TRUE(second.IsActive()) << "the first delay is over, the second is not";
    game.Wait(0.5f);
    EXPECT_FALSE(second.IsActive());
}

TEST(HeroParts, SlowMotionWearsOffAndNeverEndsAPause) {
    Sandbox game;
    auto& timer = CreateObject("Timer").Add<TimerManager>();
    timer.SlowMotion();
    EXPECT_FLOAT_EQ(time::Step(), 0.001f);
    // WaitUntil returns the seconds it took, so this checks the length of the slow motion as well
    // as its end.
    EXPECT_NEAR(game.WaitUntil([] { return time::Scale() == 1.f; }), 1.9f, 0.05f);
    EXPECT_EQ(time::Step(), time::kDefaultStep);

    timer.SlowMotion();
    // A pause begins during the slow motion. The step must still go back to its default, but the
    // scale has to stay at 0, or the game would run on behind the pause.
    time::SetScale(0.f);
    game.Wait(0.5f);
    EXPECT_EQ(time::Scale(), 0.f);
    EXPECT_EQ(time::Step(), time::kDefaultStep);
}

TEST(HeroParts, AStoringCastKeepsWhatItHitsAndForgetsItWhenItMisses) {
    Sandbox game;
    Camera& camera = CreateObject("Camera").Add<Camera>();
    // The box is 1 deep, so its near face is at z = 6: a cast of 5 falls short and one of 7 hits.
    Object& wall = CreateObject("Wall", kForward * 6.5f);
    wall.Add<BoxCollider>();
    auto& aim = CreateObject("Hero").Add<RayShoot>();
    aim.camMain = camera;
    aim.imgRec = CreateObject("Crosshair in a corner, over nothing");
    CreateObject("Shooting layers").Add<KavoGame::Character::CharacterController::TargetManager>();
    RayShoot::SetStaticPoint(kOne);

    EXPECT_FALSE(aim.GetHitObject(5.f));
    EXPECT_EQ(aim.GetHitPoint(5.f), kZero);
    EXPECT_EQ(aim.GetHitObject(), Ref{wall});
    EXPECT_EQ(aim.GetStaticPoint(), kOne) << "a cast that does not store leaves it";
    EXPECT_TRUE(aim.GetHit(7.f, false));
    EXPECT_EQ(aim.GetStaticTarget(), Ref{wall});
    EXPECT_NEAR(aim.GetStaticPoint().z, 6.f, 0.01f);

    // A storing cast that misses clears the target and the point of the cast before it. The point
    // then reads as zero, so the target is what tells a miss from a hit at the origin.
    EXPECT_FALSE(aim.GetHit(5.f, true));
    EXPECT_FALSE(aim.GetStaticTarget());
    EXPECT_EQ(aim.GetStaticPoint(), kZero);
}

TEST(HeroParts, SpeedLinesComeForwardWithTheHerosSpeed) {
    Sandbox game;
    Object& hero = CreateObject("Hero");
    hero.Add<RayShoot>();
    Body& body = hero.Add<Body>().SetGravity(false);
    const Camera& camera = CreateObject("Overlay").Add<Camera>();
    const Object& lines = camera.Self().AddChild("Lines").Add<SpeedEffect>().Self();

    // The depth goes from -8 when slow to -4 when fast, and 12.5 gives -6, halfway between them.
    for (const Vec2& speedAndDepth : {Vec2{4.f, -8.f}, Vec2{12.5f, -6.f}, Vec2{30.f, -4.f}}) {
        body.SetVelocity(kForward * speedAndDepth.x);
        game.RunFrames(2);
        EXPECT_NEAR(lines.LocalPosition().z, speedAndDepth.y, 0.01f);
    }
    // The overlay's camera is still off although the lines have already moved; it comes on within
    // the next 3 s.
    EXPECT_FALSE(camera.IsEnabled());
    game.Wait(3.f);
    EXPECT_TRUE(camera.IsEnabled());
}

TEST(HeroParts, TheChaseCameraKeepsAboveItsTargetAndTheGround) {
    Sandbox game;
    auto& chase = CreateObject("Camera").Add<CameraFollow>();
    chase.target = CreateObject("Target", kUp * 2.f, AroundAxis(kUp, 90.f));
    // The offset turns with the target, which faces +x, so 5 behind is x = -5. Its height would be
    // 2 - 1 = 1, but the camera is not let below the target and ends at 2.
    chase.offset = {0.f, -1.f, -5.f};
    chase.SetFollow(true);
    game.Wait(6.f);
    EXPECT_LT(Distance(chase.Self().Position(), Vec3{-5.f, 2.f, 0.f}), 0.01f);
    EXPECT_GT(chase.Self().Forward().x, 0.99f);

    // With the target at -3 the ground decides instead: the camera stops at exactly 0.5, and
    // within two frames, without the long approach allowed above.
    chase.target->SetPosition(kDown * 3.f);
    game.RunFrames(2);
    EXPECT_EQ(chase.Self().Position().y, 0.5f);
}

TEST(HeroParts, AThrownBladeSpinsUntilItSticksInABuilding) {
    Sandbox game;
    CreateObject("Wall", kForward * 5.f).SetLayer(content::layer::kComplexStaticObject).Add<BoxCollider>();
    Object& blade = CreateObject("Blade");
    blade.Add<SphereCollider>(0.2f).SetTrigger(true);
    blade.Add<Body>().SetGravity(false).SetVelocity(kForward * 10.f);
    auto& script = blade.Add<WeaponScript>();
    script.activated = true;
    script.rotationSpeed = 200.f;

    game.Wait(2.f);
    // The wall's face is at 4.5 and the blade's radius is 0.2, so it stops close to 4.4. At a
    // speed of 10 that takes 0.44 s, in which 200 degrees a second make 88.
    EXPECT_NEAR(blade.Position().z, 4.4f, 0.25f);
    EXPECT_NEAR(EulerAngles(blade.Rotation()).z, 88.f, 15.f);
}

TEST(HeroParts, AnElementalAttackShowsItsEffectAtTheBodyUntilItEnds) {
    Playtest game{[] {
        Object& mage = CreateObject("Mage", kRight * 3.f);
        mage.Add<Animator>(StateMachine::Define([](StateMachine& machine) {
            StateLayer& body = machine.Ints({"Attack"}).Base();
            body.Add("Idle", Clip{"Idle"}).Tagged("NOR").To("Water", Is("Attack", 2), 0.f);
            // The effect hangs on this event at 0.1 s into the clip and not on the key itself, so
            // the test looks for it only half a second after the press.
            body.Add("Water", Clip{"Water"}.Event(0.1f, "ActiveWaterAttck")).Then("Back", 0.f);
            body.Add("Back", Clip{"Back", 0.2f}).Tagged("BTN").Then("Idle", 0.f);
        }));
        auto& controller = mage.Add<ParticalController>();
        controller.Body = mage;
        controller.WaterMainEffect = CreateObject("Water");
    }};
    // The scene did create the effect, so finding nothing means that the controller has put it
    // away until an attack.
    EXPECT_FALSE(FindObject("Water"));
    game.Press(Key::S);
    game.Wait(0.5f);
    // The effect was created at the origin, so this place shows that it was moved to the body.
    EXPECT_EQ(FindObject("Water")->Position(), kRight * 3.f);
    game.Wait(1.5f);
    EXPECT_FALSE(FindObject("Water"));
}

}  // namespace
