/*
 * Keeps a single music source alive across scene loads and shares it between several uses. The
 * first instance registers itself and follows volume and scene changes. Each step then picks a
 * random clip whenever menu music is wanted and the source has fallen silent. A timed quest takes
 * over the same source and blocks the radio until it ends.
 */
#include "game/core/sound/background_music.h"

#include "engine/base/enum_names.h"
#include "engine/scene/scenes.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/constants.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_names.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/sound_random.h"
#include "game/world/radio_manager.h"

namespace game {
namespace {

using namespace engine;
using KavoGame::GlobalComponent::RadioManager;

/// On the first run the menu only passes on to the performance test, and stays silent.
bool WantsMenuMusic(std::string_view scene) {
    return scene == NameOf(Constants::Scenes::Menu) &&
           BaseProfile::ResolveValue(NameOf(SystemSettingsList::PerformanceDetected), false);
}

}  // namespace

void BackgroundMusic::OnCreate() {
    playClips = WantsMenuMusic(scenes::CurrentName());
    // A later copy goes with its whole object before it subscribes to anything, so there is no
    // second player.
    if (instance) return Destroy(Self());

    KeepAcrossLoads(Self());
    _thisAudio = Self().Get<SoundSource>();
    // The source must be fetched by now, as FollowVolume does nothing without one.
    FollowVolume(SoundManager::instance().GetMusicValue());
    SoundManager::instance().MusicChanged.Add(*this, &BackgroundMusic::FollowVolume);
    scenes::Loaded().Add(*this, &BackgroundMusic::OnSceneLoaded);
    instance = this;
}

void BackgroundMusic::OnSceneLoaded(std::string_view scene) {
    playClips = WantsMenuMusic(scene);
    StopMusic();  // looping off too: a timed quest's loop would keep the menu on its first clip for good
}

void BackgroundMusic::OnStep() {
    if (!playClips || !_thisAudio || _thisAudio->IsPlaying()) return;
    _thisAudio->SetClip(SoundRandom().Pick(Clips));
    _thisAudio->Play();
}

Ref<SoundSource> BackgroundMusic::GetAudioSource() const {
    // The lookup serves callers that ask before OnCreate has stored the source.
    return _thisAudio ? _thisAudio : Self().Get<SoundSource>();
}

void BackgroundMusic::PlayTimeQuestClip() {
    // The radio plays through this same source, so it is switched off and blocked before the
    // quest's clip goes in.
    if (const auto radio = RadioManager::Instance) {
        radio->DisableRadio();
        radio->BlockRadio = true;
    }
    if (!_thisAudio) return;
    _thisAudio->SetClip(TimeQuestClip);
    _thisAudio->SetLooping(true);
    if (!_thisAudio->IsPlaying()) _thisAudio->Play();
}

void BackgroundMusic::StopTimeQuestClip() {
    const auto radio = RadioManager::Instance;
    if (radio) radio->BlockRadio = false;
    // Stopping comes before the radio is enabled again; the other way round it would silence the
    // radio on the shared source.
    StopMusic();
    if (radio && KavoGame::Character::PlayerInteractionsManager::IsPlayerByARadio()) radio->EnableRadio();
}

void BackgroundMusic::FollowVolume(float musicVolume) {
    // A music volume of 0.8 with the default factor gives 0.4.
    if (_thisAudio) _thisAudio->SetVolume(musicVolume * MusicVolumeFactor);
}

void BackgroundMusic::StopMusic() {
    if (!_thisAudio) return;
    _thisAudio->Stop();
    _thisAudio->SetLooping(false);
}

}  // namespace game
