/*
 * Checks quest tables from their text to their effect in a running game. The first tests read,
 * write and rebuild tables, and feed a broken one to a manager. The OddQuests tests start quests
 * built in code beside the city's own, and watch their rewards, pickups and dialogs. Quests and
 * tasks point at one another, so many checks compare identity and not content.
 */
#include <gtest/gtest.h>

#include "content/quests/story.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "game/core/json/document.h"
#include "game/core/pool/pool_manager.h"
#include "game/world/quests/qwest_maker.h"
#include "game/world/quests/volumes.h"
#include "support/courier.h"
#include "support/sandbox.h"

namespace {

using namespace engine;
using namespace KavoGame::GlobalComponent::Qwest;
using KavoGame::DialogSystem::Dialog;
using KavoGame::DialogSystem::DialogManager;

// The third entry has no task and is dropped, which leaves two quests of three. The task with id 3
// points back at id 2 while that one is still being read, so an object must be known by its id
// before its fields are complete.
TEST(QuestTable, SharesWhatIsReferredToAndKeepsDefaults) {
    const QuestTable table = QuestTable::Read(R"([
        {"$id": "1", "Name": "Parent", "RelationRewards": [{"Faction": 4, "ChangeRelationValue": -2}], "Unknown": 1,
         "TasksList": [{"$type": "KavoGame.GlobalComponent.Qwest.CounterTask", "$id": "2", "TaskChecksCount": 3,
                        "NextTask": {"$type": "NoSuchTask", "$id": "3", "TaskText": "Wait", "PrevTask": {"$ref": "2"}}},
                       {"$ref": "3"}],
         "QwestTree": [{"$id": "4", "Name": "Child", "GunReward": "None", "RelationRewards": null, "MarkForMiniMap": null,
                        "TasksList": [{}], "ParentQwest": {"$ref": "1"}}]},
        {"$ref": "4"},
        {"Name": "Without a task"}])");

    ASSERT_EQ(table.quests.size(), 2u);
    const Qwest& parent = *table.quests[0];
    EXPECT_EQ(table.quests[1]->ParentQwest, table.quests[0]);
    EXPECT_EQ(parent.QwestTree.at(0), table.quests[1]);
    // The text gives the parent no GunReward, so this is the default.
    EXPECT_EQ(parent.GunReward, KavoGame::Shop::WeaponNameList::Baton);
    EXPECT_EQ(parent.RelationRewards.at(0).Faction, IEvent::Faction::Police);
    EXPECT_EQ(parent.TasksList.at(0).As<CounterTask>()->TaskChecksCount, 3);
    EXPECT_EQ(parent.TasksList[0]->NextTask, parent.TasksList.at(1));
    // A task of an unknown type is kept as a plain task with its text.
    EXPECT_EQ(parent.TasksList[1]->TaskText, "Wait");

    // A text that breaks off and a reference to an id that nothing defines end in the same error.
    for (const char* broken : {R"([{"Name": )", R"([{"$ref": "9"}])"})
        EXPECT_THROW(QuestTable::Read(broken), game::json::Error);
}

TEST(QuestTable, TheBakedOneReadsBackAsItWasWritten) {
    const std::string text = files::ReadData(content::quests::kTableFile).value();
    // The texts are compared as a whole, so the order of keys and the format of numbers count as
    // well.
    EXPECT_EQ(QuestTable::Read(text).Write(), text);
}

TEST(QuestTable, ABrokenOneIsReportedAndLeavesWhatWasCompleted) {
    Courier game{Courier::Yard()};
    QwestProfile::SetQwestStatus({{"FirstDay", true}});
    files::Write(game.ProfileFolder() / "broken.json", "[\n{]");
    // The object stays off until the manager has its file and its list, since switching it on is
    // what makes it read the table.
    Object& object = CreateObject("Quests").SetActive(false);
    auto& manager = object.Add<QwestManager>();
    manager.SerializedQwests = game.ProfileFolder() / "broken.json";
    manager.MapMarksListTransform = object;
    object.SetActive(true);

    EXPECT_EQ(game.TakeError("broken.json is broken"), 1);
    EXPECT_TRUE(manager.AllQwests().empty());
    // FirstDay is in no quest of the empty table, and its status must survive all the same.
    EXPECT_EQ(QwestProfile::QwestStatus().size(), 1u);
}

TEST(QuestTable, TheBuilderTakesEveryTaskOfAQuestAndOnlyTheQuestsThatAreActive) {
    Sandbox sandbox;
    // The manager is never switched on, so the search for the maker has to include inactive
    // objects. It also shows that a quest counts as active by its own flag, whatever its parents
    // are.
    Object& manager = CreateObject("QwestManager").SetActive(false);
    manager.Add<QwestManager>();
    Object& container = manager.AddChild("QwestMaker").Add<QwestMaker>().Self().AddChild("QwestContainer");
    Object& errand = container.AddChild("Errand");
    errand.Add<QwestNode>().GunReward = KavoGame::Shop::WeaponNameList::Bat;
    auto& first = errand.AddChild("Walk").Add<ReachPointTaskNode>();
    // An inactive task is still taken, whereas the inactive quest Later is left out.
    auto& last = errand.AddChild("Steal").SetActive(false).Add<StealAVehicleTaskNode>();
    first.NextTask = last;
    errand.AddChild("Later").SetActive(false).Add<QwestNode>();
    errand.AddChild("Next").Add<QwestNode>().Self().AddChild("Wait").Add<TaskNode>();
    const QwestMaker& maker = *manager.GetInChildren<QwestMaker>(Search::InactiveToo);

    const QuestTable table = maker.Rebuild();
    ASSERT_EQ(table.quests.size(), 2u);
    const Qwest& quest = *table.quests[0];
    EXPECT_EQ(quest.Name, "Errand");
    EXPECT_EQ(quest.QwestTree.at(0)->Name, "Next");
    ASSERT_EQ(quest.TasksList.size(), 2u);
    EXPECT_EQ(quest.GetCurrentTask(), quest.TasksList[0]);
    EXPECT_EQ(quest.TasksList[0]->NextTask, quest.TasksList[1]);
    EXPECT_FALSE(quest.TasksList[1]->PrevTask) << "only the node's own links count";
    EXPECT_EQ(quest.TasksList[1].As<StealAVehicleTask>()->VehicleType, KavoGame::Vehicle::VehicleType::Any);

    // Elsewhere lies outside Errand, so the link has no counterpart among the tasks of that quest.
    first.PrevTask = container.AddChild("Elsewhere").Add<TaskNode>();
    // The message is compared too: it names the quest and its tasks, each with its index in the
    // list.
    try {
        maker.Rebuild();
        ADD_FAILURE() << "a link out of the quest";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "TaskNode-Task corresponding failed Errand->Walk(0)-Steal(1) ");
    }
}

/// The shipped city, with quests of the test's own beside its story.
struct OddQuests : testing::Test {
    // Makes a quest with a single task, worth 10, and starts it at once. With 0 seconds it has no
    // time limit. The heap owns the quest, so the reference stays good for the whole test.
    Qwest& Start(float seconds, BaseTask& task) {
        auto& quest = heap.Make<Qwest>();
        quest.Name = fmt::format("Odd {}", seconds);
        quest.TimerValue = seconds;
        quest.MoneyReward = 10;
        quest.MMMarkId = -1;
        quest.StartPosition = kForward * 200.f;
        quest.TasksList = {task};
        game.Quests().availableQwests.emplace_back(quest);
        game.Quests().StartQwest(quest);
        return quest;
    }

    // Declared before the game and so destroyed after it: the game can still refer to these quests
    // while it shuts down.
    game::json::Heap heap;
    Courier game;
};

TEST_F(OddQuests, APointWaitsWhileATimedQuestRuns) {
    auto& reach = heap.Make<ReachPointTask>();
    reach.PointPosition = game.Position() + kLeft * 5.f;
    const Qwest& errand = Start(0.f, reach);
    Qwest& race = Start(30.f, heap.Make<BaseTask>());
    game.Teleport(reach.PointPosition);
    game.Wait(0.5f);
    // The hero stands on the point, but the race with its 30 seconds holds the errand back.
    EXPECT_TRUE(game.IsActive(errand));

    // With no next task the race is over. The hero has not moved, so the errand now ends by
    // itself, and the two rewards make 20.
    race.MoveToTask(nullptr);
    game.Wait(0.1f);
    EXPECT_FALSE(game.IsActive(errand));
    EXPECT_EQ(game.Player().stats.money.Current, 20.f);
}

TEST_F(OddQuests, ADialogTextCountsInCharactersAndPlaysFromItsThird) {
    int unreadable = 0;
    const log::Listener listener([&](log::Level, std::string_view line) {
        unreadable += line.find("A dialog cannot be read") != std::string_view::npos;
    });
    // Three characters are the least. The two accented letters take four bytes in UTF-8, so a
    // count of bytes would let them through.
    for (const char* tooShort : {"", "{", "ab", "\u00e9\u00e9"}) BaseTask::StartDialog(tooShort);
    EXPECT_EQ(unreadable, 0);
    BaseTask::StartDialog("abc");
    EXPECT_EQ(unreadable, 1);
}

TEST_F(OddQuests, AGangKillWithTheItemsPoolUsedUpDropsNothing) {
    auto& collect = heap.Make<CollectItemsTask>();
    collect.TargetFaction = IEvent::Faction::Gang;
    collect.PickupType = QwestPickupType::Case;
    collect.InitialCountToCollect = 2;
    Start(0.f, collect);
    auto& pool = *KavoGame::GlobalComponent::PoolManager::Instance();
    // Takes pickups of each kind until the pool returns none. They are switched off so that they
    // do not count as lying in the street.
    for (const Template& kind : game.Quests().questPickUps) {
        while (const Ref<Object> taken = pool.GetFromPool(kind)) taken->SetActive(false);
    }
    const std::size_t lying = FindComponents<KavoGame::PickUps::QuestPickUp>().size();
    Events().NpcKilledEvent(game.Position() + kForward * 3.f, IEvent::Faction::Gang);
    EXPECT_EQ(FindComponents<KavoGame::PickUps::QuestPickUp>().size(), lying);
}

TEST_F(OddQuests, DialogsQueueByNameAndUnusableOnesAreSkipped) {
    DialogManager& dialogs = DialogManager::Instance();
    // One text is no JSON and the other has no lines to speak. Neither may leave the game paused.
    for (const std::string_view text : {"{not json", R"({"DialogName": "Empty"})"}) dialogs.StartDialog(text);
    EXPECT_EQ(time::Scale(), 1.f);

    // The second One is a duplicate by name and is not queued. Otherwise the second round below
    // would meet One again where it expects Two.
    for (const char* name : {"One", "One", "Two"})
        dialogs.StartDialog(Dialog{.DialogName = name, .Replics = {{name, "Café"}}});
    for (const char* speaker : {"One", "Two"}) {
        game.WaitForText("Café", 0.2f);
        EXPECT_TRUE(game.Shows(speaker));
        game.Press(Key::Space);
        game.RunFrames();
    }
    EXPECT_EQ(time::Scale(), 1.f);
}

}  // namespace
