#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"

namespace engine {
class BoxCollider;
}

namespace KavoGame::GlobalComponent {

/// A zone of looping ambient sound. A sphere plays while the player is inside it, and stops dead; a box plays from when
/// something enters its trigger, and fades out when that leaves. Near its edge a zone fades to its minimum, as it does
/// while a zone nested below it plays.
class AmbientSoundPoint final : public engine::Component {
public:
    static constexpr std::string_view AmbiantSoundLayerName = "AmbiantSound";
    /// The child of the topmost object above the zone that holds all ambient sources.
    static constexpr std::string_view PointsParetName = "AudioSorses";

    enum class ZoneType { Sphere, Box };

    /// One looping sound of the zone.
    struct AmbientPoint {
        std::string Name;
        engine::Asset<engine::SoundClip> AmbientSound;
        /// The fade levels, in 0..1, when it is heard and when it is muted.
        float MaxVolume = 1.f;
        float MinVolume = 0.f;

        /// Empty until the zone has started up, and for good if the pool was full.
        engine::Ref<engine::SoundSource> AudioSource;
        engine::SoundGroup AudioMixer = engine::SoundGroup::Ambience;
        float CurrentVolume = 0.f;
    };

    /// -1 until the first zone starts.
    static inline int ambiantSoundLayer = -1;

    ZoneType CurrZoneType = ZoneType::Sphere;
    /// Metres: a sphere's radius, and how far the sources are heard. A box then replaces it with its mean side.
    float SwitchingDistance = 10.f;
    engine::Vec3 BoxRect;
    /// An object with a looping sound source.
    engine::Template AmbiantPointPrefab;
    std::vector<AmbientPoint> AmbientPoints;
    /// False during a box's fade-out.
    bool IsPlaing = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider&) override;
    void OnTriggerExit(engine::Collider&) override;

    void Init();
    void TakeSource(AmbientPoint& point, std::size_t index);
    void AddBoxTrigger();

    engine::Routine WatchPlayer();
    void SwitchByDistance(float distance);
    bool CheckChildsPoints() const;
    float DistanceToPlayer() const;

    void StartPlaying();
    engine::Routine SoftStop();
    /// One fading pass. False once a point has arrived, which leaves the points after it as they are.
    bool Mute(bool mute);
    void PlayStopSounds(bool play);

    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> pointsParent;
    engine::Ref<engine::BoxCollider> BoxTrigger;
    std::vector<engine::Ref<AmbientSoundPoint>> ambientSoundPoints;  // this zone and those below it
    float currentVolume = 0.f;                                       // of game sounds
    bool muting = false;
};

/// Asks for the stay events of a box zone's trigger, and does nothing with them.
class ActivateOnTriggerStayHack final : public engine::Component {
    void OnTriggerStay(engine::Collider&) override {}
};

}  // namespace KavoGame::GlobalComponent
