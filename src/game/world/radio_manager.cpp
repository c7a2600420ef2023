/*
 * Plays the stations' clips on the music source, and works out by arithmetic what a station would
 * have reached meanwhile. Leaving a station notes the time and the place in its clip; coming back
 * adds the time away, or draws another clip if that one would be over. `EnableRadio` has to come
 * before `NextStation`, as it fetches the source, and there must be at least one station.
 */
#include "game/world/radio_manager.h"

#include "engine/audio/audio.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera_input/controls/controls.h"
#include "game/core/in_game_log_manager.h"
#include "game/core/sound/background_music.h"
#include "game/core/sound/sound_random.h"

namespace KavoGame::GlobalComponent {

using namespace engine;
using game::SoundRandom;

namespace {

/// From `start` up to, but without, `end`.
int GetRandomIndex(int start, int end, int exclusion) {
    // Answered before the loop, which would draw for ever if the only index were the excluded one.
    if (end - start <= 1) return 0;
    int index = exclusion;
    while (index == exclusion) index = SoundRandom().Range(start, end);
    return index;
}

}  // namespace

void RadioManager::EnableRadio() {
    if (BlockRadio) return;
    if (RadioPanel) RadioPanel->SetActive(true);
    isPlay = true;
    audioSource = game::BackgroundMusic::instance->GetAudioSource();
    currentRadioIndex = static_cast<std::size_t>(SoundRandom().Range(0, static_cast<int>(RadioStations.size())));
    EnableStation();
}

void RadioManager::DisableRadio() {
    // A second call does nothing, and the source is not touched before `EnableRadio` has set it.
    if (!std::exchange(isPlay, false)) return;
    if (RadioPanel) RadioPanel->SetActive(false);
    audioSource->Stop();
}

void RadioManager::NextStation() {
    // Must precede the change of index, since it writes to whichever station is current.
    DisableStation();
    currentRadioIndex = (currentRadioIndex + 1) % RadioStations.size();
    EnableStation();
}

void RadioManager::OnFrame() {
    if (isPlay && Controls::GetButtonDown("Radio")) NextStation();
}

void RadioManager::DisableStation() {
    Station().LastTime = time::StepNow();
    Station().LastClipTime = audioSource->PlayPosition();
}

void RadioManager::EnableStation() {
    RadioStation& station = Station();
    if (RadioLogoImage) RadioLogoImage->artwork = station.LogoSprite;
    if (RadioNameText) RadioNameText->SetValue(station.Name);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::RadioName, station.Name);
    if (station.AudioClips.empty()) return audioSource->Stop();

    const float sinceLeft = time::StepNow() - station.LastTime;
    // A clip of 180 s left at 100 s has 80 s to go. After 30 s away, 31.5 < 80, and it resumes at
    // 130; after 79 s, 80.5 is too much, and another is drawn.
    const bool isStillOn = sinceLeft + ClipOffset < CurrentClip()->Length() - station.LastClipTime;
    if (!isStillOn || !station.StationEnabled) ChooseClip();
    TurnClipFromPlace(isStillOn ? station.LastClipTime + sinceLeft : 0.f);
    station.StationEnabled = true;
}

void RadioManager::NextClip() {
    if (!isPlay || audioSource->IsPlaying() || Station().AudioClips.empty()) return;
    ChooseClip();
    // Not through `TurnClipFromPlace`, which would replace the 0 by a random place.
    PlayFrom(0.f);
}

void RadioManager::ChooseClip() {
    RadioStation& station = Station();
    station.CurrentClipIndex = GetRandomIndex(0, static_cast<int>(station.AudioClips.size()), station.CurrentClipIndex);
}

const Asset<SoundClip>& RadioManager::CurrentClip() {
    return Station().AudioClips[static_cast<std::size_t>(Station().CurrentClipIndex)];
}

void RadioManager::TurnClipFromPlace(float timeOffset, bool isStop) {
    if (isStop) {
        if (audioSource->IsPlaying()) audioSource->Stop();
        return;
    }
    const float length = CurrentClip()->Length();
    // Stops short of the end by `ClipOffset`: a clip of 180 s starts somewhere up to 178.5.
    PlayFrom(timeOffset > 0.f && timeOffset < length ? timeOffset : SoundRandom().Range(0.f, length - ClipOffset));
}

void RadioManager::PlayFrom(float seconds) {
    audioSource->SetClip(CurrentClip());
    audioSource->SetPlayPosition(seconds);
    audioSource->Play();
}

}  // namespace KavoGame::GlobalComponent
