/*
 * Keeps stores of energy that refill once a second and that shots, sprints and webs draw on
 * through Spend. The first refusal opens an offer that stops time, and a refill or closing the
 * offer starts it again. The sprint store also holds a virtual button, paying in each frame and
 * letting go when it cannot.
 */
#include "game/mission/hero/energy.h"

#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/ads_telemetry/ads/ads_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/save/game_configration.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLowShare = 0.1f;
constexpr float kFirstLevelBonus = 3.f;  // times the capacity

}  // namespace

void EnergyPool::OnStart() {
    SetEnergy(maxEnergy);
    Run(Recover());
}

// The city's laser pool, which only lets the player sprint, has no gauge and no warning.
void EnergyPool::OnFrame() {
    if (_textWaring) _textWaring->SetActive(curEnergy < maxEnergy * kLowShare);
}

Routine EnergyPool::Recover() {
    while (true) {
        co_await Seconds(1.f);
        if (curEnergy < maxEnergy) SetEnergy(curEnergy + energyRecoverPerSecond);
    }
}

void EnergyPool::SetEnergy(float energy) {
    curEnergy = energy;
    if (energyBar) energyBar->SetFill(curEnergy / maxEnergy);
}

bool EnergyPool::Spend(float cost) {
    // Tests the fixed minimum and not the cost: with perFireEnergy at 5 and 4 left, a web that
    // costs 2 is refused.
    if (curEnergy >= perFireEnergy) {
        SetEnergy(curEnergy - cost);
        return true;
    }
    // The exchange sets the flag as it reads it, so later refusals do not open the offer again.
    if (!std::exchange(isFirst, true)) OpenWatchVideo();
    return false;
}

void EnergyPool::OpenWatchVideo() {
    popupWatchVideo->SetActive(true);
    time::SetScale(0.f);
}

void EnergyPool::CloseWatchVideo() {
    popupWatchVideo->SetActive(false);
    time::SetScale(1.f);
}

void EnergyPool::AskForVideo(std::string_view placement) {
    AdsManager::instance->ShowReward({*this, &EnergyPool::Refill}, placement);
}

void EnergyPool::Refill() {
    SetEnergy(maxEnergy);
    // Lets the offer open by itself the next time the store runs out.
    isFirst = false;
    time::SetScale(1.f);
    buttonOpenPopUp->SetInteractive(false);
    popupWatchVideo->SetActive(false);
}

void EnergyLaser::OnCreate() {
    if (!Instance) Instance = *this;
}

void EnergyLaser::OnStart() {
    // Comes before the base start, which fills the store to this capacity: 100 becomes 300.
    if (!LevelManager::IsFreeMode() && GameConfigration::CurrentLevel() == 0) maxEnergy *= kFirstLevelBonus;
    EnergyPool::OnStart();
}

void EnergyLaser::WatchVideoEnergy() {
    AskForVideo("");
    AdsManager::instance->LogEventCloud("video_laser");  // whether or not it is watched
}

void EnergySprint::OnCreate() {
    if (!Instance) Instance = *this;
}

void EnergySprint::OnFrame() {
    EnergyPool::OnFrame();
    if (isStart) CheckEnergy(true);
}

bool EnergySprint::CheckEnergy(bool isSprint) {
    // Read before Spend, which may set it. The refusal that opens the offer therefore leaves the
    // button held, and the next one releases it.
    const bool wasOffered = isFirst;
    const bool paid = Spend(isSprint ? perFireEnergy : perWeb);
    if (!paid && wasOffered) SetUpState("Sprint");
    return paid;
}

void EnergySprint::SetDownState(Symbol button) {
    // This payment is for the press itself, and OnFrame then charges for each frame that the
    // sprint lasts.
    if (!CheckEnergy(true)) return;
    isStart = true;
    held.Press(button);
}

void EnergySprint::SetUpState(Symbol /*button*/) {
    isStart = false;
    held.Release();
}

}  // namespace game
