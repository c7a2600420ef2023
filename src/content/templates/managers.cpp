/*
 * Describes the shared services of a scene as templates, each a name with a builder. Nothing is
 * created when a template is asked for; the builder runs on the new object later, adds the
 * component and fills in its clips, textures or sound prefabs. The two pictures of the loading bar
 * come from one drawing function, so that they fit over each other.
 */
#include "content/templates/managers.h"

#include "content/art/kit/drawing.h"
#include "content/screens/kit/theme.h"
#include "content/sound/sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/render/texture.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/scene_flow/async_scene_loader.h"
#include "game/core/sector_manager.h"
#include "game/core/sound/background_music.h"
#include "game/core/sound/point_sound_manager.h"

namespace content::templates {
namespace {

using namespace engine;
using namespace KavoGame::GlobalComponent;

// A type may have several takes, and each becomes an entry of its own in `BuildPointSounds`. A
// type that is missing here gets no clip by type.
constexpr std::pair<TypeOfSound, Sound> kSoundsByType[] = {
    {TypeOfSound::Explosion, Sound::Explosion},   {TypeOfSound::hit, Sound::Punch},
    {TypeOfSound::CarHit, Sound::CarBump},        {TypeOfSound::CarHitHuman, Sound::CarHitsBody},
    {TypeOfSound::CarHitCar, Sound::CarHitsCar},  {TypeOfSound::Klaxon, Sound::Horn},
    {TypeOfSound::StrongCarHit, Sound::CarCrash}, {TypeOfSound::KickHumen, Sound::Kick},
    {TypeOfSound::KickCar, Sound::MetalHit},      {TypeOfSound::KickObj, Sound::WoodHit},
    {TypeOfSound::NormalLanding, Sound::Landing}, {TypeOfSound::HardLanding, Sound::HardLanding},
    {TypeOfSound::RopeShoot, Sound::RopeShoot},
};

Template SoundObject(std::string name, const SoundSettings& settings) {
    // The settings are captured by value, because the builder runs after this call has returned
    // and its argument is gone.
    return {std::move(name), [settings](Object& root) { root.Add<SoundSource>(settings); }};
}

void BuildPointSounds(Object& root) {
    auto& sounds = root.Add<PointSoundManager>();
    sounds.pointSound = SoundObject("PointSound", {.reach = Reach::Point, .nearDistance = 10.f});
    sounds.SamplePointSound3D = SoundObject("PointSound3D", {.reach = Reach::Point, .farDistance = 80.f});

    for (const auto& [type, sound] : kSoundsByType) {
        for (const Asset<SoundClip>& take : Takes(sound)) sounds.AudioClips.push_back({.clip = take, .type = type});
    }
    // This entry and the next are told apart by name and not by type, so the spelling must stay
    // what the game asks for.
    sounds.AudioClips.push_back({.name = "Hit", .clip = ClipOf(Sound::Punch)});
    // It is played at the world's origin, and must be heard wherever the player is.
    sounds.AudioClips.push_back({"QwestFailed", SoundObject("SoundEverywhere", {}), ClipOf(Sound::Defeat)});
}

void BuildMusicPlayer(Object& root) {
    // The source gets no clip here; the tracks are handed to `BackgroundMusic` below.
    root.Add<SoundSource>(SoundSettings{.group = SoundGroup::Music});
    auto& music = root.Add<game::BackgroundMusic>();
    music.Clips = {ClipOf(Sound::MenuTheme), ClipOf(Sound::MenuLounge)};
    music.TimeQuestClip = ClipOf(Sound::TimedQuestMusic);
}

/// A ring that fades out along its length.
Picture DrawSpinner() {
    // The angle runs from minus pi to pi, which maps to an opacity of 0 to 1: 0.5 on the right,
    // 0.75 at a quarter turn. The jump from 1 back to 0 on the left is the spinner's head.
    const Ink fading = [](Vec2 p) { return theme::kAccent.WithAlpha(0.5f + std::atan2(p.y, p.x) / (2.f * kPi)); };
    return Drawing{{{-1.f, -1.f}, {1.f, 1.f}}, 96.f}.FillAll({{Disc({}, 0.6f), Disc({}, 0.48f)}}, fading).Result();
}

/// In the shape that a bar has on a 16:9 screen; `inset` is a share of its height.
Picture DrawBar(const Ink& ink, float inset) {
    constexpr Rect kArea{{0.f, 0.f}, {28.f, 1.f}};
    const Rect bar = kArea.Grown(-inset);
    const float lean = bar.Size().y * 0.3f;
    // Both ends lean the same way, by 0.3 of the bar's height. An inset of 0.15 leaves a bar from
    // (0.15, 0.15) to (27.85, 0.85), 0.7 high, with a lean of 0.21.
    const Figure slanted{bar.min, {bar.max.x - lean, bar.min.y}, bar.max, {bar.min.x + lean, bar.max.y}};
    return Drawing{kArea, 48.f}.Fill(slanted, ink).Result();
}

void BuildLoadingScreen(Object& root) {
    auto& loader = root.Add<game::AsyncSceneLoader>();
    loader.Spinner = MakeTexture(DrawSpinner());
    loader.Back = MakeTexture(DrawBar(theme::kNight.WithAlpha(0.8f), 0.f));
    // The inset leaves a rim of `Back` visible around the bar. Both are drawn in the same area, so
    // they line up when shown at the same place and size.
    loader.Bar = MakeTexture(DrawBar(Ink::Upwards(0.f, palette::kOrange, 0.8f, theme::kAccent), 0.15f));
}

}  // namespace

Template Pools() {
    return {"PoolManager", [](Object& root) { root.Add<PoolManager>(); }};
}

Template Sectors() {
    return {"SectorManager", [](Object& root) { root.Add<SectorManager>(); }};
}

Template PointSounds() {
    return {"PointSoundManager", BuildPointSounds};
}

Template MusicPlayer() {
    return {"BackgroundMusic", BuildMusicPlayer};
}

Template LoadingScreen() {
    return {"LoadingScreen", BuildLoadingScreen};
}

Template AmbientSource() {
    // No clip is set, so whoever uses this source has to supply one.
    return SoundObject("AmbientSource", {.looping = true, .group = SoundGroup::Ambience, .reach = Reach::Area});
}

}  // namespace content::templates
