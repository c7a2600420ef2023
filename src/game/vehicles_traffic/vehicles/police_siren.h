#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"
#include "game/core/pool/initable.h"
#include "game/core/slow_update_proc.h"

namespace engine {
class SoundSource;
}

namespace KavoGame::Vehicle {

class DummyDriverVehicle;

/// A police car's siren, its two lights and its two marks on the map. They work from when the car leaves the pool until
/// its driver has got out.
class PoliceSiren final : public engine::Component, public GlobalComponent::IInitable {
public:
    /// The frames for which each mark shows.
    static constexpr int ChangeMarkerWaitingFrame = 15;

    engine::Ref<engine::Object> BlueLight;
    engine::Ref<engine::Object> RedLight;
    engine::Ref<engine::Object> BlueMark;
    engine::Ref<engine::Object> RedMark;
    float ChangeLightTime = 0.5f;  ///< seconds
    engine::Ref<engine::SoundSource> SirenAudioSource;
    engine::Asset<engine::SoundClip> SirenSound;

    void Init() override;
    void DeInit() override;

private:
    void OnCreate() override { slowUpdateProc.SetUpdateTime(ChangeLightTime); }
    void OnStep() override;

    void InitDummyDriver();
    void ChangeLight();
    engine::Routine ChangeMarks();

    GlobalComponent::SlowUpdateProc slowUpdateProc{[this] { ChangeLight(); }, 0.f};
    bool working = false;
    engine::Ref<DummyDriverVehicle> currentDummyDriver;
    bool activeRedLight = false;
    bool activeRedMark = false;
};

}  // namespace KavoGame::Vehicle
