#include "engine/physics/character_capsule.h"

#include "yard.h"

namespace {

using namespace yard;

TEST(CharacterCapsule, WalksUpKerbsAndRampsAndAlongWalls) {
    struct Case {
        const char* name;
        Vec3 center;
        Vec3 size;
        Quat rotation;
        Vec3 end;
        float tolerance;
    };
    const Case cases[] = {
        {"kerb", {0.f, 0.1f, 12.f}, {40.f, 0.2f, 20.f}, kNoRotation, {2.f, 0.2f, 6.f}, 0.1f},
        {"bench", {0.f, 0.25f, 12.f}, {40.f, 0.5f, 20.f}, kNoRotation, {2.f, 0.f, 1.6f}, 0.1f},
        {"wall", {0.f, 2.f, 12.f}, {40.f, 4.f, 20.f}, kNoRotation, {2.f, 0.f, 1.6f}, 0.05f},
        {"ramp", {0.f, 0.f, 2.f}, {40.f, 0.01f, 20.f}, Euler(-20.f, 0.f, 0.f), {2.f, 1.48f, 6.f}, 0.1f},
        {"cliff", {0.f, 0.f, 2.f}, {40.f, 0.01f, 20.f}, Euler(-65.f, 0.f, 0.f), {2.f, 0.f, 1.73f}, 0.1f},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Sandbox game;
        Ground();
        Block(test.name, test.center, test.size, test.rotation);
        Block("Zone", kForward, kOne).Get<Collider>()->SetTrigger(true);
        auto& walker = CreateObject("Walker", kUp).Add<CharacterCapsule>(0.4f, 1.8f, kUp * 0.9f);
        walker.Move(kDown * 0.5f);
        EXPECT_FALSE(walker.IsGrounded());
        walker.Move(kDown * 30.f);
        EXPECT_TRUE(walker.IsGrounded());

        for (int i = 0; i < 100; ++i) walker.Move({0.02f, -0.05f, 0.06f});
        EXPECT_TRUE(walker.IsGrounded());
        EXPECT_THAT(walker.Self().Position(), IsAbout(test.end, test.tolerance));
    }
}

}  // namespace
