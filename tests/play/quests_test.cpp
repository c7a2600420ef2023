/*
 * Plays quests through simulated keys, taps and waits, then checks the texts on the screen, the
 * map marks, the sounds and the saved progress. Each test makes its own Courier, begins a quest by
 * name and moves it on by tasks, or by waiting, dying or cancelling. The quest objects are the
 * game's own, so a test sees their status change while it plays, and looks them up by name again
 * after a restart. The parameterized suite at the end plays every quest of the story to its
 * finish.
 */
#include <gtest/gtest.h>

#include "content/city/layout.h"
#include "content/quests/story.h"
#include "engine/audio/sound_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/services/local.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/sound/background_music.h"
#include "game/vehicles_traffic/vehicles/drivable_vehicle.h"
#include "game/world/map/marks.h"
#include "game/world/quests/volumes.h"
#include "game/world/radio_manager.h"
#include "game/world/shop/player_store_profile.h"
#include "support/courier.h"

namespace {

using namespace engine;
using namespace KavoGame::GlobalComponent::Qwest;
using KavoGame::Character::PlayerInteractionsManager;

// Compares addresses, so the argument must be the game's own quest object and not a copy of it.
bool HasStartVolume(const Qwest& quest) {
    return std::ranges::any_of(FindComponents<QwestStart>(),
                               [&](Ref<QwestStart> start) { return start->Qwest.Pointer() == &quest; });
}

TEST(Quests, ADialogFreezesTheGameAndADeliveredCarPaysAndOpensTheNextQuest) {
    Courier game;
    const Qwest& quest = game.Begin("CompanyCar");
    EXPECT_EQ(time::Scale(), 0.f);
    // Ten frames are too few for the line to be shown in full. The first tap brings it up whole,
    // and only the second goes on to the next line.
    const std::string_view line = "Otto, from the garage. Every courier gets a company car.";
    game.RunFrames(10);
    EXPECT_FALSE(game.Shows(line));
    game.TapAt({640.f, 400.f});
    game.RunFrames();
    EXPECT_TRUE(game.Shows(line));
    game.ExpectCleanLayout();
    game.TapAt({640.f, 400.f});
    game.WaitForText("Which company's?", 1.f);

    game.DoTask(quest);
    game.DoTask(quest);
    // Kept now, while the player has the car, because the end of the test checks that this same
    // car is gone after the delivery.
    const Ref<Object> car = PlayerInteractionsManager::Instance()->LastDrivableVehicle->Self();
    const Object& arrow = game.Quests().QwestArrow->Self();
    ASSERT_TRUE(arrow.IsActive());
    // For two unit vectors a dot product above 0.99 means that they are less than about 8 degrees
    // apart.
    EXPECT_GT(Dot(arrow.Forward(), Normalized(quest.GetQwestTarget()->Position() - arrow.Position())), 0.99f);

    game.GetOut();  // too far away
    game.WaitUntil([&] { return quest.GetQwestStatus().ends_with("Get into a car"); });
    EXPECT_FALSE(arrow.IsActive());
    game.Wait(3.f);
    // Leaving the car has set the quest back to the task of getting in. This call does that task
    // again, and the next one makes the delivery that ends the quest.
    game.DoTask(quest);

    game.DoTask(quest);
    ASSERT_FALSE(game.IsActive(quest)) << quest.GetQwestStatus();
    game.Wait(0.5f);
    EXPECT_FALSE(car->IsActive());
    EXPECT_TRUE(game.Player().Self().IsActive());
    EXPECT_TRUE(game.Shows("+500 $") && game.Shows("+Civilian respect") && FindObject("RewardImage(Clone)"));
    game.ExpectCleanLayout();
    // The reward keeps the screen until Enter is pressed; after that the game must run at full
    // speed again.
    game.Press(Key::Enter);
    game.Wait(0.5f);
    EXPECT_EQ(time::Scale(), 1.f);

    // The progress has to survive a restart: the finished quest is no longer offered, the next one
    // is, and a later one is still closed. The bat and the 500 $ are kept as well.
    game.Restart();
    EXPECT_FALSE(HasStartVolume(game.Named("CompanyCar")));
    EXPECT_TRUE(HasStartVolume(game.Named("HotSoup")));
    EXPECT_FALSE(HasStartVolume(game.Named("Laps")));
    EXPECT_TRUE(KavoGame::Shop::PlayerStoreProfile::Instance().GetWeaponAvaible("Bat"));
    EXPECT_EQ(game.Player().stats.money.Current, 500.f);
}

TEST(Quests, ATimedQuestShutsOutTheRestOffersTimeAndFails) {
    Courier game;
    const Qwest& quest = game.Begin("HotSoup");
    game.SkipDialogs();
    // The clock may have ticked once by the time the dialogs are gone, so both values are right.
    EXPECT_TRUE(game.Shows("01:05") || game.Shows("01:04"));
    const game::BackgroundMusic& music = *game::BackgroundMusic::instance;
    // Turning the radio on must not take the speaker away from the music of the timed quest.
    KavoGame::GlobalComponent::RadioManager::Instance->EnableRadio();
    EXPECT_EQ(music.GetAudioSource()->Clip(), music.TimeQuestClip);

    const Qwest& other = game.Named("MindTheGap");
    game.Teleport(other.StartPosition);
    game.Wait(1.f);
    // A second spent on the start of another quest must not begin it: it stays available and keeps
    // its start volume.
    EXPECT_TRUE(game.IsAvailable(other) && HasStartVolume(other));
    game.Teleport(other.StartPosition + kBack * 8.f);

    // WaitUntil returns the seconds it waited. About 64 are left on the clock here, so an offer
    // after 59 comes with about 5 to go. The video adds 16, which makes the 21 seconds until the
    // quest fails below.
    EXPECT_NEAR(game.WaitUntil([&] { return game.CanTap("Watch video"); }, 70.f), 59.f, 1.f);
    game.Wait(0.5f);
    game.Tap("Watch video");
    game.WaitForText("+16 seconds", services::kVideoLength + 3.f);
    EXPECT_NEAR(game.WaitUntil([&] { return !game.IsActive(quest); }, 30.f), 21.f, 1.f);
    game.WaitUntil([&] { return game.ShowsPart("failed!"); }, 2.f);
    // A failed quest can be started again, its music stops and it pays nothing.
    EXPECT_TRUE(HasStartVolume(quest));
    EXPECT_FALSE(music.GetAudioSource()->IsPlaying());
    EXPECT_EQ(game.Player().stats.money.Current, 0.f);
}

TEST(Quests, TheMusicOfATimedQuestReplacesTheCarRadioUntilItEnds) {
    Courier game;
    const Qwest& delivery = game.Begin("CompanyCar");
    game.DoTask(delivery);
    game.DoTask(delivery);
    game.SkipDialogs();
    game.Wait(3.f);
    const auto& radio = *KavoGame::GlobalComponent::RadioManager::Instance;
    // A copy, since the text itself changes with the next press of R.
    const std::string station = radio.RadioNameText->Value();
    EXPECT_TRUE(game.Shows(station));
    game.Press(Key::R);
    EXPECT_NE(radio.RadioNameText->Value(), station);

    Qwest& race = game.Named("HotSoup");
    // CompanyCar is still unfinished here, so the race is put on the list of available quests by
    // hand before it is started.
    game.Quests().availableQwests.emplace_back(race);
    game.Quests().StartQwest(race);
    game.SkipDialogs();
    game.Press(Key::R);
    const game::BackgroundMusic& music = *game::BackgroundMusic::instance;
    const SoundSource& speaker = *music.GetAudioSource();
    EXPECT_TRUE(speaker.IsPlaying() && speaker.Clip() == music.TimeQuestClip);
    EXPECT_FALSE(radio.RadioPanel->IsActive());

    game.Quests().Abandon(race);
    game.Wait(0.5f);
    EXPECT_TRUE(radio.RadioPanel->IsActive());
    // Only the pair is ruled out: the speaker may well be playing again, but not the clip of the
    // timed quest.
    EXPECT_FALSE(speaker.IsPlaying() && speaker.Clip() == music.TimeQuestClip);
    EXPECT_FALSE(speaker.IsLooping()) << "or a station would never get to its next clip";
}

TEST(Quests, TheGangDropsItemsThatDeathLosesAndTheListShowsAndCancels) {
    Courier game;
    const Qwest& quest = game.Begin("RustDogs");
    game.DoWithoutHelp();
    game.Wield(Courier::Name::Glock, 10);
    game.DoTask(quest);
    game.Player().Immortal = true;
    // Stops at one item of two, so that the quest is still open and there is something to lose.
    // Being immortal until then keeps the gunfight from ending the test early.
    game.Raid([&] { return quest.GetQwestStatus().ends_with("1/2"); });

    game.Press(Key::Tab);
    game.Wait(0.3f);
    EXPECT_TRUE(game.ShowsPart("Item collected 1/2"));
    game.ExpectCleanLayout();
    game.Press(Key::Tab);

    game.Player().Immortal = false;
    game.Player().Die();
    // Death takes the collected item but not the quest, whose count goes back to the start.
    game.WaitUntil([&] { return quest.GetQwestStatus().ends_with("0/2"); }, 20.f);

    game.Press(Key::Tab);
    game.Wait(0.3f);
    game.Tap("Cancel quest");
    EXPECT_TRUE(game.ShowsPart("No job right now"));
    // Cancelling puts the start volume back, so the quest can be taken again.
    EXPECT_TRUE(HasStartVolume(quest));
}

TEST(Quests, TheArrowSwitchIsRememberedAndShownAsItWasLeft) {
    Courier game;
    const Qwest& quest = game.Begin("CompanyCar");
    game.DoWithoutHelp();
    game.DoTask(quest);
    game.Press(Key::Tab);
    game.Wait(0.3f);
    game.Tap("Arrow switch");
    game.Press(Key::Tab);
    EXPECT_FALSE(game.Quests().QwestArrow->Self().IsActive());

    game.Restart();
    game.Press(Key::Tab);
    game.Wait(0.3f);
    EXPECT_FALSE(FindObject("Arrow switch")->Get<ui::Toggle>()->IsOn());
}

TEST(Quests, AFarTargetShowsAsAnArrowAtTheMapsEdge) {
    Courier game;
    const Qwest& quest = game.Begin("MindTheGap");
    game.SkipDialogs();
    game.Wait(0.2f);
    const KavoGame::MiniMap::MarkForMiniMap& mark = *game.Quests().MMMark;
    EXPECT_FALSE(mark.drawedIconSprite->Self().IsActive());
    // Flat leaves the height out, so this is the distance on the map alone. The arrow stays 107
    // units from the player however far the target is.
    EXPECT_NEAR(Length(Flat(mark.drawedArrowSprite->Self().Position() - game.Position())), 107.f, 0.2f);

    // 100 units are less than the 107 at which the arrow is held, so the target now fits on the
    // map and its icon takes over.
    game.Teleport(quest.GetQwestTarget()->Position() + kForward * 100.f);
    EXPECT_TRUE(mark.drawedIconSprite->Self().IsActive());
    EXPECT_FALSE(mark.drawedArrowSprite->Self().IsActive());
}

class EveryQuest : public testing::TestWithParam<std::string> {};

TEST_P(EveryQuest, CanBeFinished) {
    Courier game;
    const Qwest& quest = game.Begin(GetParam());
    game.DoWithoutHelp();
    // What is played is the way through each quest: a raid's gunfight can go to the gang, depending on the seed.
    game.Player().Immortal = true;
    game.SkipDialogs();
    // What the quest before it has paid: a weapon, and money for ammunition.
    if (quest.ParentQwest && quest.ParentQwest->GunReward >= Courier::Name::Glock)
        game.Wield(quest.ParentQwest->GunReward, 6);
    // The limit of 12 tasks ends the loop for a quest that never gets done, and a failed check
    // ends it at once.
    for (int tasks = 0; game.IsActive(quest) && !HasFailure() && tasks < 12; ++tasks) game.DoTask(quest);
    // A quest that failed is no longer active either, so only its entry in the profile proves that
    // it was finished.
    EXPECT_TRUE(QwestProfile::QwestStatus().Contains(quest.Name)) << quest.GetQwestStatus();
}

// The names are collected while the tests are being registered, before a test body has made a
// Courier, so the lambda sets up a Sandbox of its own before it reads the story. They also become
// the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Quests, EveryQuest, testing::ValuesIn([] {
                             std::vector<std::string> names;
                             const Sandbox run;
                             for (const content::quests::Quest& quest : content::quests::Story())
                                 names.push_back(quest.name);
                             return names;
                         }()),
                         [](const auto& test) { return test.param; });

}  // namespace
