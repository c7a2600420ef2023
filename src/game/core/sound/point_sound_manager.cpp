/*
 * Each way of playing a sound ends in PlaySound, which takes a source from the pool, sets it up,
 * starts it and schedules its return. The callers differ in how they find the clip and the
 * template, and in what they multiply into currentVolume. FollowVolume refreshes that value
 * whenever the game-sound volume is announced.
 */
#include "game/core/sound/point_sound_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/sound/sound_random.h"

namespace KavoGame::GlobalComponent {

using namespace engine;
using game::SoundManager;

Ref<PointSoundManager> PointSoundManager::Instance() {
    if (!instance) log::Error("PointSoundManager is no initialized");
    return instance;
}

void PointSoundManager::OnCreate() {
    // This claims only an empty place, while OnEnable claims it regardless, so the manager enabled
    // last is the one that is found.
    if (!instance) instance = this;
    // The event brings only later changes, so without this call currentVolume would stay 0 until
    // the first one. A stored 0.8 with a Volume of 0.5 gives 0.4.
    FollowVolume(SoundManager::instance().GetSoundValue());
    SoundManager::instance().GameSoundChanged.Add(*this, &PointSoundManager::FollowVolume);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, TypeOfSound type) {
    auto matches = std::views::filter(AudioClips, [type](const auto& config) { return config.type == type; });
    const auto count = static_cast<int>(std::ranges::distance(matches));
    if (count == 0) return log::Error("Wrong type");
    PlayConfigured(*std::next(matches.begin(), game::SoundRandom().Range(0, count)), position);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, std::string_view soundName) {
    // Searching backwards meets the last duplicate first. If that one has no clip the call fails,
    // even when an earlier one of the same name has a clip.
    const auto last = std::ranges::find(AudioClips.rbegin(), AudioClips.rend(), soundName, &AudioClipConfig::name);
    if (last == AudioClips.rend() || !last->clip) return log::Error("Wrong sound name");
    PlayConfigured(*last, position);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, const Clip& clip, float soundVolume) {
    PlaySound(clip, position, currentVolume * soundVolume, {});
}

void PointSoundManager::PlayCustomClipAtPoint(Vec3 position, const Clip& clip, const Template& specificPointSound) {
    PlaySound(clip, position, currentVolume, specificPointSound);
}

void PointSoundManager::Play3DSoundOnPoint(Vec3 position, const Clip& clip) {
    PlaySound(clip, position, currentVolume, SamplePointSound3D);
}

void PointSoundManager::PlayConfigured(const AudioClipConfig& config, Vec3 position) {
    PlaySound(config.clip, position, currentVolume * config.volume, config.specificPointSound);
}

void PointSoundManager::PlaySound(const Clip& clip, Vec3 position, float volume, const Template& specificPointSound) {
    if (!clip) return;
    PoolManager& pool = *PoolManager::Instance();
    const Ref<SoundSource> source = pool.GetFromPool<SoundSource>(specificPointSound ? specificPointSound : pointSound);
    if (!source) return;

    // A pooled source may have been used before, so place, clip and volume are all set anew before
    // it starts.
    source->Self().SetPosition(position);
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    pool.ReturnToPoolWithDelay(source, clip->Length());
}

}  // namespace KavoGame::GlobalComponent
