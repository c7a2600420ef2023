#pragma once

#include <string_view>

#include "engine/input/virtual_input.h"
#include "engine/scene/object.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace game {

/// A store of energy that recovers by itself. The first time that it runs out, it pauses the game and offers a refill
/// for a video.
class EnergyPool : public engine::Component {
public:
    void OpenWatchVideo();
    void CloseWatchVideo();

    float maxEnergy = 0.f;
    /// The last step of recovery may take it beyond `maxEnergy`.
    float curEnergy = 0.f;
    /// What must be left for any spend.
    float perFireEnergy = 0.f;
    float energyRecoverPerSecond = 0.f;

    // A pool whose spends are free needs none of these.
    engine::Ref<engine::ui::Image> energyBar;
    engine::Ref<engine::Object> popupWatchVideo;
    /// Works until the first refill.
    engine::Ref<engine::ui::Button> buttonOpenPopUp;
    /// Shown below a tenth.
    engine::Ref<engine::Object> _textWaring;

protected:
    void OnStart() override;
    void OnFrame() override;

    bool Spend(float cost);
    void AskForVideo(std::string_view placement);

    bool isFirst = false;  ///< the offer has opened by itself since the last refill

private:
    void SetEnergy(float energy);
    void Refill();
    engine::Routine Recover();
};

/// What the eye laser burns, and what the start of each sprint costs.
class EnergyLaser final : public EnergyPool {
public:
    static inline engine::Ref<EnergyLaser> Instance;

    /// Spends `perFireEnergy` if it can.
    bool CheckEnergy() { return Spend(perFireEnergy); }
    void WatchVideoEnergy();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// What sprinting and webs use up. It holds the sprint button for as long as it can pay, frame by frame.
class EnergySprint final : public EnergyPool {
public:
    static inline engine::Ref<EnergySprint> Instance;

    /// Spends a frame of sprinting, or a web. Even a cheaper web needs `perFireEnergy` to be left.
    bool CheckEnergy(bool isSprint);
    void SetDownState(engine::Symbol button);
    /// There is only one button that it can be holding.
    void SetUpState(engine::Symbol button);
    void WatchVideoEnergy() { AskForVideo("video_energy"); }

    float perWeb = 0.f;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::VirtualButton held;
    bool isStart = false;
};

}  // namespace game
