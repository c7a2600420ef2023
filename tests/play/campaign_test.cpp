/*
 * Plays the missions through the same taps, keys and steering that a player has, and compares the
 * outcome with the state of the running game. A test starts a level by building OnMission, lets
 * TestPlayer play to a condition or to the win, and reads progress through Played(). That state
 * hangs on singletons such as LevelManager, Marker and UIManager, so it can be read only while an
 * OnMission is alive. Levels count from 1 in their names and texts, but from 0 in the campaign
 * table.
 */
#include "content/art/props/mission_props.h"
#include "content/city/layout.h"
#include "content/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/camera_input/camera_manager.h"
#include "game/mission/damage/enemy_entity.h"
#include "game/mission/hero/player_attack.h"
#include "game/mission/hud/marker.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/level/task_sources.h"
#include "game/mission/pieces/small_behaviours.h"
#include "game/mission/save/game_configration.h"
#include "support/test_player.h"

namespace {

using namespace engine;
using namespace game;

const int kLevelCount = static_cast<int>(content::levels::Campaign().size());

// Looks the controller up afresh at each call, because a test may move on to another level between
// two calls. An OnMission must be running, since nothing here checks the pointers for null.
const LevelController& Played() {
    return *LevelManager::Instance->MylevelController;
}

class EveryLevel : public testing::TestWithParam<int> {
protected:
    // Built anew for each parameter, so no level inherits anything from the one before: parameter
    // 3 starts "Level3".
    OnMission game{fmt::format("Level{}", GetParam())};
};

TEST_P(EveryLevel, HasItsThingsOnFreeGroundAndIsWonWithTheControls) {
    using namespace content::layer;
    EXPECT_TRUE(game.Shows(fmt::format("Level {}", GetParam())));
    for (const LevelController::Objectives& objective : Played().objectives) {
        for (int i = 0; i < static_cast<int>(objective.obj->ChildCount()); ++i) {
            const Object& thing = objective.obj->Child(i);
            const Vec3 spot = thing.Position();
            SCOPED_TRACE(fmt::format("{} at {:.0f}, {:.0f}", thing.Name(), spot.x, spot.z));
            const LayerMask fixed = LayerMask::Of({kSimpleStaticObject, kComplexStaticObject});
            // The centre lies 1 m above the spot and the radius is 0.7 m, so the sphere spans 0.3
            // to 1.7 m. The ground under the thing therefore does not count as an obstacle, while
            // a wall or a prop standing in its place does.
            EXPECT_TRUE(physics::CollidersInSphere(spot + kUp, 0.7f, fixed).empty());
            // The ray starts 0.5 m above the spot and is 0.6 m long, so there must be something to
            // stand on no deeper than 0.1 m below it. Fixed objects count as ground too, which
            // lets a thing stand on a pavement or a roof.
            EXPECT_TRUE(physics::CastRay({spot + kUp * 0.5f, kDown}, 0.6f, fixed | LayerMask::Of({kTerrain})));
        }
    }
    TestPlayer player{game};
    // objectiveCount is the number of objectives already done, so one more names the one at which
    // the play got stuck.
    EXPECT_TRUE(player.Win()) << "at objective " << Played().objectiveCount + 1 << " with health " << game.Health();
}

// Range leaves out its end, hence the + 1 that brings in the last level.
INSTANTIATE_TEST_SUITE_P(Campaign, EveryLevel, testing::Range(1, kLevelCount + 1), testing::PrintToStringParamName());

/// What the distances over the targets overlap: each other, and the texts and controls of the interface.
std::vector<std::string> WhatTheDistancesOverlap() {
    Object& marks = *Marker::instance->canvas;
    std::vector<std::pair<Rect, std::string>> distances;
    for (const MarkerInfor& mark : Marker::instance->markers) {
        // A mark that is switched off, or whose distance is hidden, cannot cover anything on the
        // screen and is left out.
        if (mark.uiMarker->IsActive() && mark.meter->IsEnabled()) {
            distances.emplace_back(mark.meter->ScreenRect(), mark.meter->Value());
        }
    }
    std::vector<std::pair<Rect, std::string>> readouts;
    // Climbs from the marks to the canvas that holds them, to reach the rest of the interface from
    // there. The loop has no stop at the root, so the marks must be on or under a ui::Canvas.
    Ref<Object> screen = marks;
    while (!screen->Get<ui::Canvas>()) screen = screen->Parent();
    screen->VisitTree(Search::ActiveOnly, [&](Object& object) {
        // Without this the distances would be found again as readouts, and each would overlap
        // itself.
        if (object.IsInside(marks)) return;
        // A text counts with the rectangle of the text itself, a control with its whole box. An
        // object whose text is empty or disabled still gets to the second branch, so a button
        // without a caption is counted as well.
        if (const Ref<ui::Text> text = object.Get<ui::Text>(); text && text->IsEnabled() && !text->Value().empty()) {
            readouts.emplace_back(text->ScreenRect(), object.Path());
        } else if (object.Get<ui::Control>()) {
            readouts.emplace_back(ui::Box::Of(object).ScreenRect(), object.Path());
        }
    });
    std::vector<std::string> overlaps;
    for (auto mark = distances.begin(); mark != distances.end(); ++mark) {
        // Starting behind the current mark reports a pair once and keeps a mark from being
        // compared with itself: three distances give three comparisons.
        for (auto other = mark + 1; other != distances.end(); ++other) {
            if (mark->first.Overlaps(other->first)) overlaps.push_back(mark->second + " and " + other->second);
        }
        for (const auto& [rect, path] : readouts) {
            if (mark->first.Overlaps(rect)) overlaps.push_back(mark->second + " over " + path);
        }
    }
    return overlaps;
}

/// Far targets have their marks at the edge of the screen or in a crowd, among the readouts and the briefing.
TEST(Campaign, TheDistancesOfFarTargetsKeepClearOfTheReadoutsAndOfEachOther) {
    for (const int level : {7, 16}) {
        for (const Int2& size : {Int2{1280, 720}, Int2{1024, 768}}) {
            SCOPED_TRACE(fmt::format("Level {} at {} x {}", level, size.x, size.y));
            // A new game for each screen size, so that the interface is laid out for that size
            // from the start.
            OnMission game{fmt::format("Level{}", level), {.screenSize = size}};
            ASSERT_TRUE(game.Shows(fmt::format("Level {}", level)));
            int shown = 0;
            for (const MarkerInfor& mark : Marker::instance->markers) shown += mark.meter->IsEnabled() ? 1 : 0;
            // With no distances on the screen the next check would pass without having compared
            // anything.
            EXPECT_GE(shown, 2);
            EXPECT_THAT(WhatTheDistancesOverlap(), testing::IsEmpty());
        }
    }
}

/// Turns down whatever is offered before the panel of a won level can be used.
void WaitForNextButton(OnMission& game) {
    game.Wait(2.5f);
    for (const char* button : {"Continue", "Later"}) {
        // An offer is turned down only while it keeps "Next" from being tapped. The pause after
        // each round gives a second offer time to come up behind the first.
        if (!game.CanTap("Next") && game.CanTap(button)) game.Tap(button);
        game.Wait(0.5f);
    }
}

TEST(Campaign, IsPlayedFromAFreshProfileToItsEndAndTheRewardsAddUp) {
    // One game serves the whole campaign, because coins and cleared levels have to carry over from
    // level to level.
    OnMission game;
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(game.Shows(fmt::format("Level {}", level)));
        int before = game.Coins();
        // A player who loses a level plays it again, once; what was picked up on the way stays paid.
        if (!TestPlayer{game}.Win()) {
            game.WaitForText("Mission Failed! ");
            game.Tap("Replay");
            game.WaitForNextGame();
            // The sum is taken again after the replay has started, or coins from the lost attempt
            // would be missing from the expected total.
            before = game.Coins();
            ASSERT_TRUE(TestPlayer{game}.Win())
                << "at objective " << Played().objectiveCount + 1 << " with health " << game.Health();
        }
        WaitForNextButton(game);

        // Money that is picked up is paid at once, and again as a part of the reward, which the win pays.
        const int reward = 500 + 500 * level;
        // Example for level 3: the reward is 500 + 1500 = 2000. If totalReward shows 2150, 150
        // were collected on the way; they were paid once when picked up and once more within the
        // 2150, so the coins grow by 2000 + 2 * 150 = 2300.
        const int collected = UIManager::instance->totalReward - reward;
        game.Tap("Next");
        EXPECT_EQ(game.Coins(), before + reward + 2 * collected);
        EXPECT_EQ(GameConfigration::LevelClear(), level);
        // After the last level no other game starts, so waiting for one would fail here; the steps
        // below the loop take over from that point.
        if (level < kLevelCount) game.WaitForNextGame();
    }

    // Kept to show that leaving through the closing message pays nothing more.
    const int fortune = game.Coins();
    game.WaitForText("Thank you for playing the game, the next level will come soon!");
    game.Tap("Next");
    game.Tap("Home");
    game.WaitForText("Garage");
    EXPECT_EQ(game.Coins(), fortune);
    // The way to a mission one past the end of the campaign, which has to answer with a notice
    // instead of starting.
    for (const std::string& button :
         {std::string{"Close"}, std::string{"Missions"}, fmt::format("Level {}", kLevelCount + 1)}) {
        game.Wait(1.f);
        game.Tap(button);
    }
    game.WaitForText("Coming Soon");
}

TEST(Campaign, TheSecondLevelIsWonWithFistsAndItsKitHeals) {
    OnMission game{"Level2"};
    game.EmptyTheStreets();  // a car that ran a thug down would take him from the count
    game.Press(Key::Enter);
    // Collected once, before the fight, so that those who have fallen remain in the list for the
    // checks after it.
    const std::vector<Ref<EnmyDamage>> thugs = FindComponents<EnmyDamage>();
    const auto distance = [&](Ref<EnmyDamage> thug) {
        // Infinity puts the dead last, so the minimum is a living thug for as long as there is
        // one.
        return thug->dead ? kInfinity : Distance(thug->Self().Position(), game.Hero().position);
    };
    const auto nearest = [&] { return std::ranges::min(thugs, {}, distance); };
    game.RunTowards(nearest()->Self().Position(), [&] { return distance(nearest()) < 25.f; });
    // The kit is expected to add a full 0.5 at the end, so health has to be low first: from 0.4 it
    // would go to 0.9.
    game.WaitUntil([&] { return game.Health() < 0.5f; }, 40.f);

    // A kick turns the hero to the view, and punches follow from there.
    for (int blow = 0; blow < 60 && Played().objectiveCount == 0; ++blow) {
        // The direction is worked out again for every step, since both the hero and the thugs keep
        // moving. The point aimed at lies 50 m out along it, so a small shift of the hero hardly
        // changes the angle.
        for (int i = 0; i < 8; ++i)
            game.AimTowards(game.Hero().position + 50.f * Flat(nearest()->Self().Position() - game.Hero().position));
        game.Press(Key::R);
        game.Hold(Key::E, 0.6f);
    }
    for (const Ref<EnmyDamage> thug : thugs) {
        EXPECT_LE(thug->power, 0);
        // Blows are counted in power; the health of the same object's Entity is expected to stand
        // at 100 even when the thug is beaten.
        EXPECT_EQ(thug->Self().Get<Entity>()->health, 100);
    }
    game.WaitForText("Objective Compelete");
    // The game stands still while the text of the objective is shown, so the health read next is
    // what the hero goes on with.
    EXPECT_EQ(time::Scale(), 0.f);

    const float health = game.Health();
    EXPECT_TRUE(TestPlayer{game}.Win());
    EXPECT_FLOAT_EQ(game.Health(), health + 0.5f);
}

TEST(Campaign, TheChildIsCarriedFromTheMarketToTheHospital) {
    OnMission game{"Level6"};
    TestPlayer player{game};
    // The child on the hero's back is part of the hero and is merely shown and hidden, so one
    // reference serves for the whole level.
    const Object& child = *game.Hero().Self().Get<PlayerAttack>()->Child;
    EXPECT_FALSE(child.IsActive());
    player.PlayUntil([] { return Played().objectiveCount == 1; });
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(player.Win());
    EXPECT_FALSE(child.IsActive());
}

TEST(Campaign, TheBoysBallLiesByHimAndRollsAwayWhenTheHeroRunsIntoIt) {
    OnMission game{"Level6"};
    const Object& ball = FindComponent<Ball>()->Self();
    const Object& boy = FindComponent<ChildTempor>()->Self();
    game.Tap("OK");
    game.Wait(2.f);
    const Vec3 resting = ball.Position();
    // The centre of a ball at rest is one radius above the ground, here measured from the height
    // of its parent.
    EXPECT_NEAR(resting.y - ball.Parent()->Position().y, content::mission_props::kBallRadius, 0.02f);
    EXPECT_LT(Distance(Flat(resting), Flat(boy.Position())), 3.f);

    // Across the way from the boy to the ball, and not so near him as to pick him up.
    const Vec3 across = Cross(kUp, Normalized(Flat(resting - boy.Position())));
    game.Teleport(resting + across * 4.f);
    const Vec3 beyond = resting - across * 3.f;
    game.RunTowards(beyond, [&] { return Distance(Flat(game.Hero().position), Flat(beyond)) < 0.5f; });
    game.Wait(1.f);
    // Still 0, so the boy was not picked up and it was the hero's run that moved the ball.
    EXPECT_EQ(Played().objectiveCount, 0);
    EXPECT_GT(Distance(Flat(ball.Position()), Flat(resting)), 1.f);
    EXPECT_LT(std::abs(ball.Position().y - resting.y), 0.3f) << "it rolls, and neither sinks nor flies";
}

TEST(Campaign, TheSirenHoldsTheHeroUntilTheZombiesAreDead) {
    OnMission game{"Level10"};
    TestPlayer player{game};
    player.PlayUntil([] { return Played().objectiveCount == 1; });
    game.Wait(0.5f);
    game.Press(Key::Enter);
    game.Wait(1.f);
    EXPECT_EQ(LevelManager::Instance->Joystick->opacity, 0.f);
    const Vec3 rooted = game.Hero().position;
    // A full second of walking must hardly move him, which shows that the controls are blocked and
    // not merely hidden.
    game.Hold(Key::W, 1.f);
    EXPECT_LT(Distance(game.Hero().position, rooted), 0.2f);

    player.PlayUntil([] { return Played().objectiveCount == 2; });
    EXPECT_EQ(LevelManager::Instance->Joystick->opacity, 1.f);
    EXPECT_EQ(time::Scale(), 1.f) << "The last objective has no text to stop for";
}

TEST(Campaign, TheSeventhLevelIsDrivenAndTheEighthFlown) {
    for (const auto& [level, form] : {std::pair{"Level7", PlayerEnum::Car}, {"Level8", PlayerEnum::Eagle}}) {
        OnMission game{level};
        TestPlayer{game}.PlayUntil([] { return Played().objectiveCount == 1; });
        EXPECT_EQ(Played().objectiveCount, 1) << level;
        EXPECT_EQ(game.Hero().playerEnum, form) << level;
    }
}

TEST(Campaign, EachRideDropsTheHeroAtItsPlaceWithAJolt) {
    const std::vector<content::levels::Level> table = content::levels::Campaign();
    OnMission game;
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (!table[index].opensWithRide) continue;
        SCOPED_TRACE(table[index].place);
        game.Begin(LevelManager::kMissionMode, static_cast<int>(index));
        // Fetched after Begin, because the hero of the previous round belongs to a game that has
        // been replaced.
        const PlayerController& hero = game.Hero();
        // During the ride the hero hangs under another object; having no parent means that he has
        // been let go. The button comes back somewhat later, and by then he must be at his place.
        game.WaitUntil([&] { return !hero.Self().Parent(); });
        EXPECT_FALSE(hero._btTransformToCar->IsActive());
        game.WaitUntil([&] { return hero._btTransformToCar->IsActive(); });
        EXPECT_LT(Distance(hero.position, content::city::TheLayout().PlaceNamed(table[index].place).position), 3.f);

        int jolts = 0;  // changes in the direction of the camera's rise and fall
        float height = hero.cameraMain->Self().Position().y;
        for (float rise = 0.f; !hero.camManager->IsRunning(); game.RunFrames()) {
            const float now = hero.cameraMain->Self().Position().y;
            // The product of the previous and the present change in height is negative exactly
            // when the direction turns. Heights of 5.0, 4.8, 4.9 and 4.7 give changes of -0.2,
            // +0.1 and -0.2, which is two jolts. The first frame starts from a rise of 0 and
            // cannot count.
            jolts += std::exchange(rise, now - height) * (now - height) < 0.f;
            height = now;
        }
        EXPECT_GE(jolts, 2);
    }
}

}  // namespace
