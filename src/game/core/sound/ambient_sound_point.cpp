/*
 * Switches and fades a zone's pooled sound sources according to where the player is. After a short
 * delay Init takes the sources and starts a routine that regularly measures the player's distance,
 * switches a sphere on or off or arms a box's trigger, and refreshes the muting flag. While the
 * zone plays, OnFrame turns that flag into small volume steps. A box starts and stops through its
 * trigger events, and a separate routine carries its fade-out.
 */
#include "game/core/sound/ambient_sound_point.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/sound/sound_manager.h"

namespace KavoGame::GlobalComponent {
namespace {

using namespace engine;
using game::SoundManager;

constexpr float kInitDelay = 0.5f;           // seconds
constexpr float DetectTimeOut = 0.5f;        // seconds between looks at the player
constexpr float MuteLerpSpeed = 0.5f;        // the share of the rest of a fade that a second covers
constexpr float MuteLerpSensitivity = 0.9f;  // the share of the switching distance beyond which the zone is muted
constexpr float SwithOfset = 20.f;           // metres beyond the switching distance within which a box's trigger is on
constexpr float kFadeTolerance = 0.001f;

Ref<Object> FindPlayer() {
    const auto player = Character::PlayerInteractionsManager::ScenePlayer();
    return player ? &player->Self() : nullptr;
}

}  // namespace

void AmbientSoundPoint::OnStart() {
    ambiantSoundLayer = layers::Named(AmbiantSoundLayerName);
    currentVolume = SoundManager::instance().GetSoundValue();
    // Only the factor is stored here; the sources take it up at the next fading pass.
    SoundManager::instance().GameSoundChanged.Add(*this, [this](float volume) { currentVolume = volume; });
    CallAfter("Init", kInitDelay, [this] { Init(); });
}

void AmbientSoundPoint::Init() {
    player = FindPlayer();
    pointsParent = Self().Root().FindChild(PointsParetName);
    ambientSoundPoints = Self().GetAllInChildren<AmbientSoundPoint>();
    Self().SetLayer(ambiantSoundLayer);
    for (std::size_t i = 0; i < AmbientPoints.size(); ++i) TakeSource(AmbientPoints[i], i);
    // This comes after the sources are taken, so they keep the configured distance as their range,
    // while switching goes by the box's mean side from here on.
    if (CurrZoneType == ZoneType::Box) AddBoxTrigger();
    Run(WatchPlayer());
}

void AmbientSoundPoint::TakeSource(AmbientPoint& point, std::size_t index) {
    const Ref<SoundSource> source = PoolManager::Instance()->GetFromPool<SoundSource>(AmbiantPointPrefab);
    if (!source) return;

    Object& holder = source->Self();
    holder.SetParent(pointsParent);
    holder.SetPosition(Self().Position());
    holder.SetName(fmt::format("{}_{}", Self().Name(), index));

    point.AudioSource = source;
    point.AudioMixer = source->Group();
    // Starting from the minimum lets the first play fade in.
    point.CurrentVolume = point.MinVolume;
    source->SetClip(point.AmbientSound);
    source->SetVolume(currentVolume * point.CurrentVolume);
    source->SetFarDistance(SwitchingDistance);
}

void AmbientSoundPoint::AddBoxTrigger() {
    BoxTrigger = Self().Add<BoxCollider>(BoxRect);
    BoxTrigger->SetTrigger(true);
    Self().Add<ActivateOnTriggerStayHack>();
    // A box of 40 by 10 by 25 metres gets 75 / 3 = 25.
    SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3.f;
}

Routine AmbientSoundPoint::WatchPlayer() {
    while (true) {
        // DistanceToPlayer dereferences the player, so a pass without one only waits. The wait
        // also hands control back, without which this loop would never yield.
        if (!player) {
            co_await Seconds(DetectTimeOut);
            continue;
        }
        SwitchByDistance(DistanceToPlayer());
        muting = CheckChildsPoints();
        co_await Seconds(DetectTimeOut);
    }
}

void AmbientSoundPoint::SwitchByDistance(float distance) {
    if (CurrZoneType == ZoneType::Box) {
        // With a mean side of 25 metres the trigger is on within 45, so it is already active
        // before the player reaches the box.
        if (BoxTrigger) BoxTrigger->SetEnabled(distance < SwitchingDistance + SwithOfset);
    } else if (distance < SwitchingDistance && !IsPlaing) {
        StartPlaying();
    } else if (distance > SwitchingDistance && IsPlaing) {
        IsPlaing = false;
        PlayStopSounds(false);
    }
}

bool AmbientSoundPoint::CheckChildsPoints() const {
    if (!player) return false;
    // The list holds this zone too, which would otherwise mute itself as soon as it plays.
    const auto isAnotherThatPlays = [this](auto zone) { return zone.Pointer() != this && zone->IsPlaing; };
    // With a switching distance of 10 metres, muting begins beyond 9, so a sphere is already
    // getting quieter before it stops at 10.
    return DistanceToPlayer() > SwitchingDistance * MuteLerpSensitivity ||
           std::ranges::any_of(ambientSoundPoints, isAnotherThatPlays);
}

float AmbientSoundPoint::DistanceToPlayer() const {
    return Distance(Self().Position(), player->Position());
}

void AmbientSoundPoint::OnTriggerEnter(Collider&) {
    // Something else entering while the zone plays does not restart the sources.
    if (!IsPlaing) StartPlaying();
}

void AmbientSoundPoint::OnTriggerExit(Collider&) {
    if (!IsPlaing) return;
    // The flag falls before the fade begins, so OnFrame no longer pulls the volume up while
    // SoftStop brings it down.
    IsPlaing = false;
    Run(SoftStop());
}

void AmbientSoundPoint::OnFrame() {
    if (IsPlaing) Mute(muting);
}

void AmbientSoundPoint::StartPlaying() {
    PlayStopSounds(true);
    IsPlaing = true;
}

Routine AmbientSoundPoint::SoftStop() {
    while (Mute(true)) co_await Seconds(time::Delta());
    PlayStopSounds(false);
}

bool AmbientSoundPoint::Mute(bool mute) {
    for (AmbientPoint& point : AmbientPoints) {
        if (!point.AudioSource) continue;  // the pool was full
        const float target = mute ? point.MinVolume : point.MaxVolume;
        // Each pass covers a share of what is left: at 50 frames a second, 0.02 * 0.5 = 1 % of the
        // rest. The level thus nears its target ever more slowly, which is why arrival is judged
        // with a tolerance.
        point.CurrentVolume = Lerp(point.CurrentVolume, target, time::Delta() * MuteLerpSpeed);
        point.AudioSource->SetVolume(currentVolume * point.CurrentVolume);

        const float heard = point.AudioSource->Volume();
        if (mute ? heard <= target + kFadeTolerance : heard >= target - kFadeTolerance) return false;
    }
    return true;
}

void AmbientSoundPoint::PlayStopSounds(bool play) {
    for (const AmbientPoint& point : AmbientPoints) {
        if (point.AudioSource) play ? point.AudioSource->Play() : point.AudioSource->Stop();
    }
}

}  // namespace KavoGame::GlobalComponent
