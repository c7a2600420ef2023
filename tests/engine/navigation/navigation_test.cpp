/*
 * Bakes small worlds out of boxes, then checks point queries, paths and agents on them. BuildYard
 * supplies the world that most tests share; expected positions and lengths follow from its
 * measurements. A mesh has to exist before anything is asked of it, so each test creates its
 * Sandbox first. Agents are then given a goal and run for some time, either moving their object or
 * only planning for it. Tolerances allow for the coarseness of the baked mesh and the distance
 * kept from walls.
 */
#include "engine/navigation/navigation.h"

#include <gmock/gmock.h>

#include "engine/navigation/agent.h"
#include "engine/navigation/navigation_source.h"
#include "engine/navigation/obstacle.h"
#include "engine/scene/scene.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using Status = navigation::Path::Status;

constexpr float kKerbHeight = 0.15f;

/// A yard of 60 x 60 with a house in the middle, a pavement along its north side and a pond in the west.
void BuildYard() {
    // Baked once and kept, since each test that uses the yard starts from the same result. A box
    // is given by centre and size: the ground's top is at height 0, the house covers -5 to 5 in x
    // and z, the pavement lies between z 20 and 30, and the pond reaches from x -23 to -17 and z
    // -20 to 0.
    static const std::string kBaked = NavigationSource{.boxes = {{{0, -0.5f, 0}, {60, 1, 60}},
                                                                 {{0, 5, 0}, {10, 10, 10}},
                                                                 {{0, kKerbHeight / 2, 25}, {60, kKerbHeight, 10}}},
                                                       .zones = {{"Water", Bounds::Around({-20, 0, -10}, {6, 2, 20})}}}
                                          .Bake();
    CreateObject("Navigation").Add<NavigationMesh>(kBaked);
}

NavigationAgent& AddAgent(Vec3 position) {
    return CreateObject("Walker", position).Add<NavigationAgent>();
}

float FlatDistance(Vec3 a, Vec3 b) {
    // Height is left out, because the ground found by the mesh may differ a little from the goal's
    // height.
    return Distance(Flat(a), Flat(b));
}

TEST(Navigation, NearestPointIsOnTheGroundAndNeverInsideAHouse) {
    Sandbox game{BuildYard};
    EXPECT_NEAR(navigation::Nearest({20, 3, 0}, 4).value().y, 0.f, 0.03f);
    EXPECT_NEAR(navigation::Nearest({20, 3, 22}, 4).value().y, kKerbHeight, 0.03f);
    // The ground is 3 below the point, out of reach for a radius of 2.
    EXPECT_FALSE(navigation::Nearest({20, 3, 0}, 2));
    // From the middle of the house the nearest ground outside is at least 5 away, more than the 4
    // allowed.
    EXPECT_FALSE(navigation::Nearest({0, 0, 0}, 4));
    // The yard ends at x 30, and the mesh stops a little short of the edge.
    EXPECT_NEAR(navigation::Nearest({190, 0, 0}, 200).value().x, 29.5f, 0.5f);
    EXPECT_NEAR(navigation::Nearest({0, 0, -10}, 30, navigation::Area("Water")).value().x, -17.f, 0.5f);
    EXPECT_FALSE(navigation::Nearest({NAN, 0, 0}, 4));
}

TEST(Navigation, APathIsCompletePartialOrMissing) {
    Sandbox game{BuildYard};
    const navigation::Path round = navigation::FindPath({0, 0, -15}, {0, 0, 15});
    EXPECT_EQ(round.status, Status::Complete);
    // Past the bare corners of the house the way is 11.2 + 10 + 11.2 = 32.4 long; keeping clear of
    // the walls makes it slightly longer.
    EXPECT_THAT(round.Length(), testing::AllOf(testing::Gt(32.f), testing::Lt(37.f)));

    const navigation::Path toRoof = navigation::FindPath({0, 0, -15}, {0, 10, 0});
    EXPECT_EQ(toRoof.status, Status::Partial);
    // The roof cannot be reached, so the path ends on the ground and not at the goal's height.
    EXPECT_LT(toRoof.corners.back().y, 1.f);

    EXPECT_EQ(navigation::FindPath({0, 0, -15}, {100, 0, 0}).status, Status::None);
    // Straight through the pond it is 15. With ground alone allowed, the way past its end at z 0
    // is about 11.2 + 6 + 10.8 = 28.
    EXPECT_GT(navigation::FindPath({-12, 0, -10}, {-27, 0, -10}, navigation::kGround).Length(), 25.f);
}

TEST(Navigation, FindsAPathOfSixHundredMetres) {
    NavigationSource street{.boxes = {{{0, -0.5f, 0}, {30, 1, 620}}}};
    // Walls 18 wide stand every 20 along a street 30 wide and leave a gap of 13, on the left for
    // even i and on the right for odd i, so the path has to weave all the way.
    for (int i = -14; i <= 14; ++i) street.boxes.push_back({{i % 2 == 0 ? 7 : -7, 2, i * 20}, {18, 4, 2}});
    Sandbox game{[&] { CreateObject("Navigation").Add<NavigationMesh>(street.Bake()); }};

    const navigation::Path path = navigation::FindPath({0, 0, -300}, {0, 0, 300});
    EXPECT_TRUE(path.IsComplete());
    EXPECT_THAT(path.Length(), testing::AllOf(testing::Gt(610.f), testing::Lt(680.f)));

    NavigationAgent& agent = AddAgent({0, 0, -300});
    agent.speed = 10.f;
    ASSERT_TRUE(agent.SetPath(path));
    // At speed 10 even the longest length accepted above takes 68 seconds, which fits into the 80.
    game.WaitUntil([&] { return !agent.HasPath(); }, 80.f);
    EXPECT_LT(FlatDistance(agent.Self().Position(), {0, 0, 300}), 0.2f);
}

TEST(NavigationAgent, WalksRoundAnObstacleThatAppearsOnItsWayAndStepsOntoTheKerb) {
    Sandbox game{BuildYard};
    NavigationAgent& agent = AddAgent({18, 0, -20});
    const Vec3 goal{18, 0, 24};
    ASSERT_TRUE(agent.SetDestination(goal));
    game.Wait(1.f);
    // Nothing is in the way yet, so the agent steers straight for the goal.
    EXPECT_LT(FlatDistance(agent.SteeringPoint(), goal), 0.01f);

    Object& truck = CreateObject("Truck", {18, 1.5f, 0}, Euler(0, 60, 0));
    truck.Add<NavigationObstacle>().size = {2, 2, 10};
    game.WaitUntil(
        [&] {
            // In the truck's own axes its turn of 60 degrees no longer matters. Half its size is 1
            // by 5, so the agent's centre has to stay more than 0.1 outside on one of the two
            // axes. The condition runs repeatedly, which checks the whole walk and not just its
            // end.
            const Vec3 relative = glm::abs(truck.PointToLocal(agent.Self().Position()));
            EXPECT_TRUE(relative.x > 1.1f || relative.z > 5.1f) << "inside the truck";
            return !agent.HasPath();
        },
        20.f);
    game.Wait(0.5f);
    EXPECT_LT(FlatDistance(agent.Self().Position(), goal), 0.2f);
    EXPECT_NEAR(agent.Self().Position().y, kKerbHeight, 0.03f);
    EXPECT_GT(agent.Self().Forward().z, 0.9f);

    // The hole in the mesh has to follow the truck from z 0 to z -15 and to close when it is
    // destroyed; the waits give the mesh time to be rebuilt.
    truck.Move({0, 0, -15});
    game.Wait(0.5f);
    EXPECT_TRUE(navigation::Nearest({18, 0, 0}, 0.2f));
    EXPECT_FALSE(navigation::Nearest({18, 0, -15}, 0.2f));
    Destroy(truck);
    game.Wait(0.2f);
    EXPECT_TRUE(navigation::Nearest({18, 0, -15}, 0.2f));
}

TEST(NavigationAgent, AHundredObstaclesAtOnceAreAllCarved) {
    Sandbox game{BuildYard};
    // Ten columns 2 apart and ten rows 4 apart: i = 37 gives x = 10 + 14 = 24 and z = -28 + 12 =
    // -16.
    const auto spot = [](int i) { return Vec3{10 + i % 10 * 2, 0, -28 + i / 10 * 4}; };
    for (int i = 0; i < 100; ++i) CreateObject("Crate", spot(i)).Add<NavigationObstacle>();
    game.Wait(0.5f);
    for (int i = 0; i < 100; ++i) EXPECT_FALSE(navigation::Nearest(spot(i), 0.3f)) << i;
}

TEST(NavigationAgent, ADriverKeepsToTheAreasThatItPrefersAndSlowsForTheirCorners) {
    Sandbox game{[] {
        const NavigationSource source{
            .boxes = {{{0, -0.5f, 0}, {60, 1, 60}}},
            .zones = {{"Road", {{-21, -1, -25}, {-19, 1, 21}}}, {"Road", {{-21, -1, 19}, {25, 1, 21}}}}};
        CreateObject("Navigation").Add<NavigationMesh>(source.Bake());
    }};
    NavigationAgent& agent = AddAgent({-20, 0, -20});
    agent.movesObject = false;
    agent.preferredAreas = navigation::Area("Road");
    agent.speed = 20.f;
    agent.corneringSpeed = 5.f;
    agent.lookAhead = 10.f;
    ASSERT_TRUE(agent.SetDestination({20, 0, 20}));
    // All speed goes north along the road; cutting straight across to the goal would leave only
    // about 14 of the 20 in z.
    EXPECT_NEAR(agent.DesiredVelocity().z, 20.f, 0.1f);

    agent.Self().SetPosition({-20, 0, 15});
    game.RunFrames();
    // The inner corner of the road at (-19, 19) is about 4.1 away, and the other 5.9 of the
    // look-ahead run east along its edge, to x of about -13.
    EXPECT_LT(FlatDistance(agent.SteeringPoint(), {-13, 0, 19}), 1.f);
    // The corner is now within the look-ahead, so the cornering speed replaces the full 20.
    EXPECT_NEAR(Length(agent.DesiredVelocity()), 5.f, 0.1f);
}

TEST(NavigationAgent, APlannerLeavesItsObjectAloneAndPlansFromWhereverThatIsPut) {
    Sandbox game{BuildYard};
    NavigationAgent& agent = AddAgent({-10, 0, -10});
    agent.movesObject = false;
    agent.Stop();
    // A destination set after Stop is still planned for, as the wished velocity below shows.
    ASSERT_TRUE(agent.SetDestination({-27, 0, -10}));
    game.Wait(0.5f);
    EXPECT_EQ(agent.Self().Position(), Vec3(-10, 0, -10));
    EXPECT_NEAR(agent.DesiredVelocity().x, -agent.speed, 0.01f);
    // 5 ahead is x -15, still on the ground; 10 ahead is x -20, inside the pond that begins at x
    // -17.
    EXPECT_EQ(agent.AreasAhead(5.f), navigation::kGround);
    EXPECT_TRUE(agent.AreasAhead(10.f) & navigation::Area("Water"));

    agent.Self().SetPosition({8, 0, 1});
    game.RunFrames();
    // The way back west may pass the house on either side, so only the size of z is checked.
    EXPECT_NEAR(std::abs(agent.SteeringPoint().z), 5.5f, 0.6f) << "at a corner of the house";

    EXPECT_FALSE(agent.SetDestination({0, 40, 20}));
    // A refused destination leaves the former one in place, whereas disabling the agent drops its
    // path.
    EXPECT_NEAR(agent.Destination().x, -27.f, 0.01f);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({20, 0, 0}));
    EXPECT_FALSE(agent.HasPath());
}

TEST(NavigationAgent, ChasersFollowAMovingTargetAndKeepApart) {
    Sandbox game{BuildYard};
    const std::array chasers{&AddAgent({-10, 0, -12}), &AddAgent({-10, 0, -14})};
    Vec3 target{10, 0, -10};
    for (int frame = 0; frame < 800; ++frame) {
        // At 0.08 a frame the first leg of 18 takes 225 frames and the second, of 10, takes 125
        // from frame 250 on. The target therefore stands still from about frame 375, which leaves
        // the chasers time to catch up round the house.
        target = MoveTowards(target, frame < 250 ? Vec3{10, 0, 8} : Vec3{0, 0, 8}, 0.08f);
        for (NavigationAgent* chaser : chasers) {
            chaser->stoppingDistance = 1.f;
            chaser->SetDestination(target);
        }
        game.RunFrames();
    }
    // The chasers halt about one stopping distance away and must not end up on the same spot.
    for (NavigationAgent* chaser : chasers) EXPECT_NEAR(FlatDistance(chaser->Self().Position(), target), 0.9f, 0.3f);
    EXPECT_GT(FlatDistance(chasers[0]->Self().Position(), chasers[1]->Self().Position()), 0.7f);
}

}  // namespace
