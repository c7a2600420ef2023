/*
 * Plays whole missions and the free mode from small tables of levels made on the spot, and checks
 * objectives, rewards, panels, marks, drops and scenery. The helpers build a table with one source
 * for each objective, and the hero is then teleported onto the sources, which sets them off as
 * walking there would. Progress runs from a source through the level controller to the level
 * manager's panels and the stored coins. Most of it is reached through singletons, and starting a
 * mission or restarting the game sets the scene up anew. Several tests kill the game to see what
 * had been stored by then.
 */
#include "content/templates/mission/pieces.h"
#include "content/templates/mission/walkers.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/storage/store.h"
#include "engine/ui/ui.h"
#include "game/mission/damage/barrel.h"
#include "game/mission/damage/zombie_entity.h"
#include "game/mission/hero/player_attack.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/marker.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/level/task_sources.h"
#include "game/mission/pieces/drops.h"
#include "game/mission/pieces/scene_pieces.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/spawning/kavo_manager.h"
#include "game/mission/spawning/kavo_pool_manager.h"
#include "support/analytics_log.h"
#include "support/on_mission.h"

namespace {

using namespace engine;
using namespace game;
using namespace content;
using levels::Level;
using levels::Objective;
using Actions = LevelController::Actions;

/// One source, on the open plaza.
Objective Reach(Template source, std::string details = " ", Actions action = Actions::Null, float ahead = 20.f) {
    // The default details are a single blank, which counts as none: no pop-up announces such an
    // objective.
    return {.details = std::move(details), .sources = {{{std::move(source)}, {{0.f, ahead}}}}, .action = action};
}

std::vector<Level> Table(std::vector<Objective> objectives, std::size_t levelCount = 2) {
    // Each level is a copy of the same one. With the default of two there is a next level after a
    // win, while a table of one makes the first level the last.
    return std::vector(levelCount, Level{"Plaza", "A test.", std::move(objectives)});
}

template <class Source>
void Visit(OnMission& game) {
    // The result of the search is used unchecked, so the source must already be in the scene:
    // visit the objectives' sources in their order.
    game.Teleport(FindComponent<Source>()->Self().Position());
}

void Win(OnMission& game) {
    Visit<OnTriggerTask>(game);
    // The wait gives the win panel time to come up before a test taps on it or kills the game.
    game.Wait(4.f);
}

TEST(MissionLevels, EachKindOfSourceCountsOnceAndObjectivesDoTheirActions) {
    OnMission game{Table({Reach(mission::HealthKit(), " ", Actions::DisActiveJoyStick, 10.f),
                          Reach(mission::LostChild(), "Find the child", Actions::ActiveChild, 15.f),
                          Reach(mission::Barrel(), " ", Actions::ActiveJoyStick, 20.f),
                          Reach(mission::Zone(), "", Actions::DisActiveChild, 30.f)})};
    game.Begin(LevelManager::kMissionMode, 1);
    const LevelController& level = *LevelManager::Instance->MylevelController;
    const Ref<Object> child = game.Hero().Self().Get<PlayerAttack>()->Child;

    // Health falls to 0.2 and the kit brings it to 0.7. A kit that counted twice would fill the
    // bar.
    StatusBar::instance->UpdateHealth(-0.8f, false);
    Visit<Pickups>(game);
    EXPECT_NEAR(game.Health(), 0.7f, 1e-5f);
    EXPECT_EQ(level.objectiveCount, 1);
    // An objective's action is done once that objective is complete: the joystick goes with the
    // first and comes back with the third.
    EXPECT_EQ(LevelManager::Instance->Joystick->opacity, 0.f);
    // The text joins the finished objective to the details of the next one. It pauses the game
    // until it is confirmed.
    game.WaitForText("You have compeleted the objective 1 Successfully.\nFind the child");
    EXPECT_EQ(time::Scale(), 0.f);
    game.Press(Key::Enter);
    EXPECT_EQ(time::Scale(), 1.f);

    Visit<ChildTempor>(game);
    EXPECT_EQ(level.objectiveCount, 2);
    EXPECT_TRUE(child->IsActive());
    EXPECT_EQ(time::Scale(), 1.f) << "An objective without details has no pop-up";

    const Ref<BarrelScript> barrel = FindComponent<BarrelScript>();
    barrel->Self().Get<Entity>()->Damaged(1000, false);
    game.Wait(0.5f);
    // The dead barrel must still be there after half a second for the second trigger to mean
    // anything. It is then gone in 0.2 s, and both blows together count once: 2 becomes 3, not 4.
    ASSERT_TRUE(barrel);
    barrel->OnTriggerDestroy();
    EXPECT_NEAR(game.WaitUntil([&] { return !barrel; }), 0.2f, 0.05f);
    EXPECT_EQ(level.objectiveCount, 3);
    EXPECT_EQ(LevelManager::Instance->Joystick->opacity, 1.f);

    Visit<OnTriggerTask>(game);
    EXPECT_FALSE(child->IsActive());
    LevelManager::Instance->TaskCompelete();  // too late to count
    game.WaitForText("Level Complete!");
    // The first level pays 1000 and this second one 1500, and the late task must not add to it.
    EXPECT_EQ(UIManager::instance->totalReward, 1500);
    EXPECT_TRUE(Marker::instance->markers.empty());
}

TEST(MissionLevels, ALeaderCompletesItsObjectiveAtOnceWithoutAPause) {
    Objective hunt = Reach(mission::Gunman());
    hunt.atOnce = true;
    // Five kills are asked for, so only the leader's own rule can complete the objective with one.
    // The counter still reads 0 of 5.
    hunt.task = 5;
    OnMission game{Table({hunt, Reach(mission::Zone(), "Leave")})};
    FindComponent<ZombieEntity>()->Damaged(1000, false);
    game.WaitForText("Objective Compelete");
    EXPECT_TRUE(game.Shows("Kill : 0/5"));
    // The next objective has details, which would normally bring a pausing pop-up; after
    // completion at once the game has to run on.
    EXPECT_EQ(time::Scale(), 1.f);
    EXPECT_TRUE(FindComponent<OnTriggerTask>());
}

TEST(MissionLevels, TheLastLevelPaysOnceAndLoadsNothing) {
    OnMission game{Table({Reach(mission::Zone())}, 1)};
    Win(game);
    game.Tap("Next");
    // A second tap must neither pay again nor leave the last level, so the total on going home is
    // still 1000.
    game.Tap("Next");
    game.WaitForText("Thank you for playing the game, the next level will come soon!");
    EXPECT_EQ(GameConfigration::CurrentLevel(), 0);
    game.Tap("Home");
    EXPECT_EQ(game.Coins(), 1000);
}

// A kill at any moment leaves a level still to win, or won with every coin that it paid.
TEST(MissionLevels, AKillKeepsAWinTogetherWithItsReward) {
    OnMission game{Table({Reach(mission::Zone())})};
    // A kill gives the game no chance to save, so what is read after the restart had been stored
    // before it. The frames let the new scene start before anything is read.
    const auto killAndRestart = [&] {
        game.Kill();
        game.Restart();
        game.RunFrames();
    };
    Win(game);
    killAndRestart();
    EXPECT_EQ(GameConfigration::LevelClear(), 1);
    EXPECT_EQ(game.Coins(), 1000) << "won on the panel";

    Win(game);
    game.WatchVideo("Claim x3");
    killAndRestart();
    // The video's 3 x 1000 come on top of the 1000 that the win itself had already stored.
    EXPECT_EQ(game.Coins(), 1000 + 1000 + 3000) << "after the tripled reward";

    Win(game);
    game.Tap("Home");
    killAndRestart();
    EXPECT_EQ(game.Coins(), 5000 + 1000) << "on the way home";
    // Three wins of the same level pay three times but raise the count of cleared levels once.
    EXPECT_EQ(GameConfigration::LevelClear(), 1);
}

TEST(MissionLevels, TheFifthLevelAsksForARatingUntilFiveStarsAreGiven) {
    OnMission game{Table({Reach(mission::Zone())}, 5)};
    // Levels are counted from 0, so 4 is the fifth.
    game.Begin(LevelManager::kMissionMode, 4);
    Win(game);
    game.ExpectCleanLayout();
    game.Tap("Continue");  // the reward character, which a fresh profile lacks
    game.Wait(0.5f);
    game.ExpectCleanLayout();
    game.Tap("Star 5");
    game.Wait(0.3f);
    EXPECT_EQ(store::Int("rate5star"), 1);

    // The same win again, now with the rating stored: nothing stands between the win and the Next
    // button.
    game.Begin(LevelManager::kMissionMode, 4);
    Win(game);
    EXPECT_TRUE(game.CanTap("Next"));
}

TEST(MissionLevels, FireFailsAMissionOnceAndWithoutARevival) {
    Objective objective = Reach(mission::Zone(), " ", Actions::Null, 40.f);
    // Both fires cover the place where the hero starts, half a unit apart, so each of them could
    // fail the mission. The single line in the log shows that only one did. The zone at 40 is too
    // far off to matter.
    objective.extras = {{{mission::FireZone()}, {{0.f, 0.f}, {0.5f, 0.f}}}};
    OnMission game{Table({objective})};
    game.WaitForText("Mission Failed! You died because of the FIRE. Stay away from it", 2.3f);
    EXPECT_FALSE(LevelManager::Instance->popupRevival->IsActive());
    EXPECT_EQ(time::Scale(), 0.f);
    EXPECT_EQ(AnalyticsLines(game, "die_mission_0").size(), 1u);
}

TEST(MissionLevels, TheFreeModeHasNoObjectivesAndEndsOnItsOwnPanel) {
    OnMission game;
    game.Begin(LevelManager::kFreeMode);
    EXPECT_FALSE(game.ShowsPart("Kill"));
    // There is no objective for this task to count towards, and the free game has to go on after
    // it.
    LevelManager::Instance->TaskCompelete();

    const std::size_t bitcoins = FindComponents<BitCoin>().size();
    Visit<BitCoin>(game);
    EXPECT_EQ(game.Coins(), KavoManager::instance->setting.moneyBitcoin);
    EXPECT_EQ(FindComponents<BitCoin>().size(), bitcoins - 1);

    // The stars stop at five, so one fewer leaves four; six counted in full would leave five.
    for (int i = 0; i < 6; ++i) UIManager::instance->IncreaseStarWanted();
    UIManager::instance->DecreaseStarWanted();
    EXPECT_EQ(std::ranges::count_if(UIManager::instance->listStarWanted, &Object::IsActive), 4);

    StatusBar::instance->UpdateHealth(-1.f, true);
    // Both waits return the seconds they took: the text comes about 5 s after the death, and the
    // free mode's own panel about 3 s after the text.
    EXPECT_NEAR(game.WaitForText("Game Over"), 5.f, 0.2f);
    EXPECT_NEAR(game.WaitUntil([] { return LevelManager::Instance->completeHomeFreeMode->IsActive(); }), 3.f, 0.2f);
    game.Wait(0.5f);
    game.ExpectCleanLayout();

    // What was picked up waits for the end of the game, and is stored as it is left.
    const int collected = game.Coins();
    game.Tap("Home");
    game.Kill();
    game.Restart();
    game.RunFrames();
    EXPECT_EQ(game.Coins(), collected);
}

TEST(MissionHud, AMarkStandsOverItsTargetOrOnTheSideToTurnTo) {
    OnMission game{Table({Reach(mission::Zone(), " ", Actions::Null, 12.7f)})};
    game.Wait(1.f);
    const MarkerInfor mark = Marker::instance->markers.at(0);
    const Vec3 expected = Camera::Main()->WorldToScreen(mark.target->Position() + Marker::instance->offset);
    EXPECT_LT(Distance(Vec2{mark.uiMarker->Position()}, Vec2{expected}), 1.f);
    // The distance is cut and not rounded: 12.7 reads as 12.
    EXPECT_TRUE(game.Shows("12 m"));

    // The target is now behind the hero and 5 to his right, where its projection would be of no
    // use. The mark goes to the right-hand margin, the side to turn to.
    mark.target->SetPosition(game.Hero().position + Vec3{5.f, 0.f, -30.f});
    game.RunFrames();
    EXPECT_NEAR(mark.uiMarker->Position().x, static_cast<float>(screen::Width()) - Marker::instance->minX, 1.f);

    // Switching the target off drops its mark for good: it does not return although the target is
    // active again by the next frame.
    mark.target->SetActive(false).SetActive(true);
    game.RunFrames(2);
    EXPECT_FALSE(game.ShowsPart(" m"));
}

TEST(MissionDrops, AReusedDropLiesItsFullTime) {
    OnMission game{Table({Reach(mission::Zone())})};
    KavoManager& spawner = *KavoManager::instance;
    // At this rate the money brings a health box with it. The health lost below leaves room to see
    // the box work: 0.5 becomes 0.75.
    spawner.setting.rateHealthBox = 99;
    StatusBar::instance->UpdateHealth(-0.5f, false);
    spawner.DollarMoney(game.Hero().position, 70);
    const Ref<Object> money = FindComponent<DollarMoney>()->Self();
    game.Wait(0.2f);
    game.Teleport(game.Hero().position + Vec3{1.f, 0.f, 1.f});
    game.Wait(10.f);
    EXPECT_EQ(game.Coins(), 70);
    // The level's own 1000 and the 70 picked up.
    EXPECT_EQ(UIManager::instance->totalReward, 1070);
    EXPECT_EQ(game.Health(), 0.75f);

    // Eight to the side is out of the hero's reach, so only time can end this drop. It reuses the
    // first object, whose delay began about 10 s earlier; were that one still running, the money
    // would vanish after some 15 s instead of 25.
    spawner.DollarMoney(game.Hero().position + kLeft * 8.f, 10);
    ASSERT_TRUE(money->IsActive());
    EXPECT_NEAR(game.WaitUntil([&] { return !money->IsActive(); }, 30.f), 25.f, 0.1f);

    // The counter goes on from the 70 collected: 70 + 30 = 100. The 10 that lay there until they
    // vanished are not part of it.
    UIManager::instance->MoneyEffectMission(30);
    game.WaitForText("100");
}

TEST(MissionPieces, ACrateBurstsOnceWhenTheHeroRunsIntoIt) {
    Objective objective = Reach(mission::Zone());
    objective.extras = {{{mission::BreakableBox()}, {{0.f, 5.f}}}};
    OnMission game{Table({objective})};
    game.Wait(1.f);
    const Ref<BreakBoxScript> box = FindComponent<BreakBoxScript>();
    ASSERT_TRUE(box);
    // The reference turns false once the crate is destroyed, which ends the run.
    game.RunTowards(box->Self().Position(), [&] { return !box; });
    // One object with a lifetime means one set of debris; a crate that burst twice would leave
    // two.
    ASSERT_EQ(FindComponents<Lifetime>().size(), 1u);
    const Object& plank = FindObject("BrokenBox(Clone)")->Child(2);
    game.Wait(0.5f);
    EXPECT_GT(Length(Flat(plank.LocalPosition())), 1.5f);
}

TEST(MissionPieces, TheMapFollowsTheHeroAndAMoverKeepsToItsRoute) {
    OnMission game{Table({Reach(mission::Zone())})};
    const Object& map = FindComponent<MiniMap>()->Self();
    const float height = map.Position().y;
    Object& guard = CreateObject("Guard");
    auto& mover = guard.Add<PathMover>();
    // In 3 s the guard walks 2 out and 1 back, at 1 a second, and so stands at x = 1 facing the
    // origin. One more second without the pause would take it to 0.
    mover.waypoints = {kRight * 2.f, kZero};

    game.Hold(Key::W, 3.f);
    EXPECT_LT(Distance(map.Position(), WithY(game.Hero().position, height)), 0.2f);
    EXPECT_NEAR(guard.Position().x, 1.f, 0.1f);
    EXPECT_LT(guard.Forward().x, -0.9f) << "It is on its way back";
    mover.Pause();
    game.Wait(1.f);
    EXPECT_NEAR(guard.Position().x, 1.f, 0.1f);
}

TEST(MissionPieces, AMotorbikeGetsOneSkinOfItsTypeAndSharesItWithNoOther) {
    OnMission game;
    const Asset<Texture> skin = MakeTexture(Picture{{1, 1}});
    // The lists go by type. The first is empty and the second holds a single skin, so the choice
    // for this bike is certain.
    KavoManager::instance->textureMotor = {{}, {{skin}}};
    const Asset<Material> shared = MakeMaterial();
    Object& bike = CreateObject("Bike");
    auto& painter = bike.Add<MotorSkin>();
    painter.typeMotor = TypeMotor::Brisa;
    painter.meshes = {bike.Add<MeshRenderer>(nullptr, shared)};
    game.RunFrames();
    EXPECT_EQ(painter.meshes[0]->FirstMaterial()->texture, skin);
    // The skin goes on a material of the bike's own. Painting the shared one would change whatever
    // else uses it.
    EXPECT_FALSE(shared->texture);
}

}  // namespace
