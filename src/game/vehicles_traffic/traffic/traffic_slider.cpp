/*
 * Ties one slider to two stored counts: it shows the number of walkers, but moving it stores the
 * same number for walkers and cars.
 */
#include "game/vehicles_traffic/traffic/traffic_slider.h"

#include "engine/scene/object.h"
#include "engine/ui/controls.h"
#include "game/core/quality/quality_manager.h"

namespace KavoGame::Traffic {

using namespace engine;
using GlobalComponent::Quality::QualityManager;

void TrafficSlider::OnCreate() {
    DensitySlider = Self().Get<ui::Slider>();
}

void TrafficSlider::UpdteValue() {
    // Without Notify::No, showing the walkers' number could pass for a change and overwrite that
    // of the cars.
    if (DensitySlider) DensitySlider->SetValue(static_cast<float>(QualityManager::CountPedestrians()), ui::Notify::No);
}

void TrafficSlider::ChangeDensity(float density) {
    QualityManager::SetCountPedestrians(static_cast<int>(density));
    QualityManager::SetCountVehicles(static_cast<int>(density));
}

}  // namespace KavoGame::Traffic
