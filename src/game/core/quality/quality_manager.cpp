/*
 * Keeps the quality settings in the profile and applies them to the engine, camera, fog, player
 * material and traffic. SetQuality is the centre: a scene's manager calls it at the start with the
 * stored values, and ChangeQuality calls it with a level's own far clip. The fog is worked out
 * from the stored entries rather than from arguments, so these must be written before ChangeFog
 * runs.
 */
#include "game/core/quality/quality_manager.h"

#include <array>
#include <stdexcept>

#include "engine/base/enum_names.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "game/camera_input/camera_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_interactions_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/profile_names.h"
#include "game/vehicles_traffic/traffic/traffic_manager.h"
#include "game/vehicles_traffic/traffic/traffic_slider.h"

namespace KavoGame::GlobalComponent::Quality {

using namespace engine;
using game::BaseProfile;
using game::SystemSettingsList;
using Traffic::TrafficManager;
using Traffic::TrafficSlider;

namespace {

constexpr std::string_view kVehiclesKey = "MaxCountVehicles";
constexpr std::string_view kPedestriansKey = "MaxCountPedestrians";
// Serves both caps and lies inside both ranges, so a missing entry is not corrected right after it
// is filled in.
constexpr int kDefaultCount = 5;

void SetCameraFarClip(int metres) {
    if (const Ref<Camera> camera = Character::CameraManager::Instance().EngineCamera)
        camera->farClip = static_cast<float>(metres);
}

}  // namespace

QualityManager& QualityManager::Instance() {
    if (!instance) throw std::runtime_error("QualityManager is not initialized");
    return *instance;
}

// Reading can write: a missing entry is stored as the lowest level, and one of 12 is returned and
// stored as 9.
int QualityManager::QualityLevel() {
    return BaseProfile::ResolveValue(NameOf(SystemSettingsList::QualityLevel), LowQualityLevelIndex,
                                     {LowQualityLevelIndex, UltraQualityLevelIndex});
}

void QualityManager::SetQualityLevel(int level) {
    BaseProfile::StoreValue(level, NameOf(SystemSettingsList::QualityLevel));
}

int QualityManager::FarClipPlane() {
    return BaseProfile::ResolveValue(NameOf(SystemSettingsList::FarClipPlane), LowQualityClipPlane,
                                     {MinFarClipPlane, MaxFarClipPlane});
}

// Stored as given. The range is applied on reading, so 700 comes back from FarClipPlane as 650.
void QualityManager::SetFarClipPlane(int metres) {
    BaseProfile::StoreValue(metres, NameOf(SystemSettingsList::FarClipPlane));
}

int QualityManager::CountVehicles() {
    return BaseProfile::ResolveValue(kVehiclesKey, kDefaultCount, {MinCountVehicles, MaxCountVehicles});
}

int QualityManager::CountPedestrians() {
    return BaseProfile::ResolveValue(kPedestriansKey, kDefaultCount, {MinCountPedestrians, MaxCountPedestrians});
}

void QualityManager::SetQuality(int level, int farClip, bool change) {
    if (change) {
        render::SetQuality(static_cast<render::Quality>(level));
        SetCameraFarClip(farClip);
        SwitchPlayerMaterial(level);
    }
    ChangeTrafficDensity(level);
    SetQualityLevel(level);
    SetFarClipPlane(farClip);
    // Has to stay last, because it reads back the level and far clip stored just above; earlier,
    // it would use the previous ones.
    if (change) ChangeFog(false);
}

void QualityManager::ChangeQuality(int level, bool setNow) {
    constexpr std::array kFarClips{LowQualityClipPlane, MidQualityClipPlane, HighQualityClipPlane,
                                   UltraQualityClipPlane};
    if (level < LowQualityLevelIndex || level > UltraQualityLevelIndex) return;
    // The array must keep the order of the levels, which are consecutive: level 8 gives index 2
    // and so 365 metres. The check above keeps the index within 0 to 3.
    SetQuality(level, kFarClips[static_cast<std::size_t>(level - LowQualityLevelIndex)], setNow);
}

void QualityManager::ChangeFog(bool disable) {
    Fog& fog = Atmosphere::Current().fog;
    fog.enabled = !(QualityLevel() == LowQualityLevelIndex || disable);
    if (!fog.enabled) return;
    // The fog ends at the far clip and starts at a quarter of it, in whole metres: 265 gives 66 to
    // 265.
    fog.start = static_cast<float>(FarClipPlane() / 4);
    fog.end = static_cast<float>(FarClipPlane());
}

void QualityManager::SwitchPlayerMaterial(int level) {
    const auto player = Character::PlayerInteractionsManager::ScenePlayer();
    if (!player) return;
    const auto& skin = player->playerSkin;
    skin.renderer->SetMaterial(level > LowQualityLevelIndex ? skin.highMaterial : skin.lowMaterial);
}

void QualityManager::ChangeTrafficDensity(int qualityLevel) {
    const bool isLow = qualityLevel == LowQualityLevelIndex;
    // Above the lowest level the cap is written back unchanged, but this also hands it to the
    // running traffic. A cap of 8 that the lowest level cut to 3 stays 3 when the level is raised
    // again.
    SetCountPedestrians(isLow ? MinCountPedestrians : CountPedestrians());
    SetCountVehicles(isLow ? MinCountVehicles : CountVehicles());
}

void QualityManager::SetCountPedestrians(int value) {
    // A value of 12 is stored as 10, while the running traffic gets 12.
    BaseProfile::StoreValue(std::clamp(value, MinCountPedestrians, MaxCountPedestrians), kPedestriansKey);
    TrafficSlider::UpdteValue();
    if (const Ref<TrafficManager> traffic = TrafficManager::OfScene()) traffic->MaxCountPedestrians = value;
}

void QualityManager::SetCountVehicles(int value) {
    BaseProfile::StoreValue(std::clamp(value, MinCountVehicles, MaxCountVehicles), kVehiclesKey);
    TrafficSlider::UpdteValue();
    if (const Ref<TrafficManager> traffic = TrafficManager::OfScene()) traffic->MaxCountVehicles = value;
}

void QualityManager::ChangeCameraCliping(float farClip) {
    SetCameraFarClip(static_cast<int>(farClip));
    // Stored before the fog is changed, since ChangeFog takes its distances from this entry.
    // Fractions are cut off.
    SetFarClipPlane(static_cast<int>(farClip));
    ChangeFog(false);
}

}  // namespace KavoGame::GlobalComponent::Quality
