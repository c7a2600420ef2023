/*
 * Listens to the city while a simulated player stands, runs, jumps and falls into the sea. Most
 * tests compare the names of the clips audible at the moment with those of the content, and the
 * footstep test measures the loudness of the output instead. Sounds fade in and out, so a change
 * of place is followed by a wait before anything is checked.
 */
#include <gmock/gmock.h>

#include "content/art/people/motion/ground.h"
#include "content/city/layout.h"
#include "content/sound/sounds.h"
#include "support/city_walk.h"
#include "support/ears.h"
#include "support/on_foot.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// A sound may have several takes, and hearing one of them is enough.
bool Hears(content::Sound sound) {
    const std::vector<std::string> heard = audio::AudibleClips();
    return std::ranges::any_of(content::Takes(sound),
                               [&](const auto& take) { return std::ranges::count(heard, take->Name()) > 0; });
}

TEST(CitySound, EachQuarterHasItsOwnAmbience) {
    OnFoot game;
    const auto heardAt = [&](const char* place) {
        game.Teleport(content::city::TheLayout().PlaceNamed(place).position);
        game.Wait(4.f);
        return audio::AudibleClips();
    };
    // The quarter next in mind must be silent too, or one ambience playing everywhere would pass.
    EXPECT_THAT(heardAt("Downtown"), AllOf(Contains(HasSubstr("Streets")), Not(Contains(HasSubstr("Harbour")))));
    EXPECT_THAT(heardAt("Park"), Contains(HasSubstr("Park")));
    EXPECT_THAT(heardAt("Quay"), AllOf(Contains(HasSubstr("Harbour")), Not(Contains(HasSubstr("Park")))));
}

TEST(CitySound, AMetroStationIsHeardOnItsStairsAndFadesAwayOnceOneIsUpAgain) {
    OnFoot game;
    const content::city::MetroStation& station = content::city::TheLayout().stations.front();
    const auto hearsTheStation = [] {
        return std::ranges::count(audio::AudibleClips(), content::ClipOf(content::Sound::MetroStation)->Name()) > 0;
    };
    game.Teleport(station.entrance.position);
    game.Wait(4.f);
    EXPECT_FALSE(hearsTheStation()) << "in front of the stairs";
    // Halfway down, short of the landing, where the metro's screen would stop the game
    game.Teleport(station.entrance.position - station.entrance.Rotation() * kForward * 6.f);
    game.Wait(4.f);
    EXPECT_TRUE(hearsTheStation());

    game.Teleport(station.entrance.position);
    game.Wait(1.f);
    // Just after the return the station is still audible, which tells a fade from a cut. It then
    // has 30 seconds to die away.
    EXPECT_TRUE(hearsTheStation()) << "it fades";
    game.WaitUntil([&] { return !hearsTheStation(); }, 30.f);
}

TEST(CitySound, FootstepsKeepTimeWithARunnersLegs) {
    constexpr float kSeconds = 6.f;
    OnFoot game{OnFoot::Yard()};
    Ears ears{game};
    game.KeyDown(Key::W);
    // The start of the run is left out of the count.
    ears.Listen(1.f);

    int steps = 0;
    float quietFor = 0.f;
    for (float heard = 0.f; heard < kSeconds; heard += 0.02f) {
        const bool isLoud = ears.Listen(0.02f).Peak() > 0.01f;
        // A step is the first loud slice after more than 0.1 seconds of quiet, so the loud slices
        // that follow it are not counted again.
        if (isLoud && quietFor > 0.1f) ++steps;
        quietFor = isLoud ? 0.f : quietFor + 0.02f;
    }
    // Two steps to a cycle of the legs: if a cycle took 0.6 seconds, 6 seconds would hold 20
    // steps.
    EXPECT_NEAR(steps, 2.f * kSeconds / content::people::Run().Seconds(), 1.5f);
}

TEST(CitySound, ThePlayerIsHeardToRunJumpAndSplashIntoTheSea) {
    struct Moment {
        const char* place;
        Key key;
        content::Sound sound;
        float within;  // seconds
    };
    for (const Moment& moment : {Moment{"Runway", Key::W, content::Sound::Footstep, 1.f},
                                 Moment{"Runway", Key::Space, content::Sound::Jump, 0.5f},
                                 Moment{"Beach", Key::W, content::Sound::Splash, 20.f}}) {
        SCOPED_TRACE(content::ClipOf(moment.sound)->Name());
        CityWalk game{moment.place};
        game.Wait(1.f);
        // Were the sound already there, the wait below would end at once and prove nothing.
        ASSERT_FALSE(Hears(moment.sound)) << "before the moment";
        game.KeyDown(moment.key);
        game.WaitUntil([&] { return Hears(moment.sound); }, moment.within);
        if (moment.sound == content::Sound::Splash) {
            EXPECT_TRUE(game.Player().IsOnWater);
        }
        game.KeyUp(moment.key);
    }
}

TEST(CitySound, RunningOnLevelGroundNeverSoundsLikeAJump) {
    CityWalk game{"Runway"};
    game.KeyDown(Key::W);
    // Looks every tenth of a second, since a short sound would be over by the end of the run.
    for (float ran = 0.f; ran < 4.f; ran += 0.1f) {
        game.Wait(0.1f);
        ASSERT_FALSE(Hears(content::Sound::Jump)) << "after " << ran << " s";
    }
}

}  // namespace
