/*
 * Fills the driving dashboard and steers the cameras of the mini-map and the full map.
 * GameUIUpdater drives it late in the frame: it moves the hero's icon and the mini-map, then
 * either refreshes the dashboard or hides it. ShowBigMap swaps the panels and enables MoveMap,
 * which centres the full map on the icon that GameUI spawned in OnStart, so that icon must exist
 * before the map is opened.
 */
#include "game/mission/hud/game_ui.h"

#include "engine/input/desktop_axes.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/mission/driving/vehicle_cameras.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/traffic/ai_vehicle.h"

namespace game {
namespace {

using namespace engine;

constexpr Color kForwardGear = Color::Hex(0x00FF00);
constexpr Color kReverseGear = Color::Hex(0xFF0000);

// Metres above the map's plane
constexpr float kIconHeight = 5.f;
constexpr float kMiniMapHeight = 10.f;

constexpr float kMetresPerDrag = 25.f;

/// Empty unless the player is at its controls.
Ref<AIVehicle> DrivenVehicle() {
    const VehicleCamera& camera = *AIContoller::manager->vehicleCamera;
    // A target left on a switched-off camera does not count as driven.
    const Ref<AIVehicle> filmed = camera.IsEnabled() && camera.target ? camera.target->Get<AIVehicle>() : nullptr;
    return filmed && filmed->vehicleStatus == VehicleStatus::Player ? filmed : nullptr;
}

}  // namespace

void GameUI::OnStart() {
    // A mission's dashboard has no maps; without these checks the mission would not start.
    if (mapUI.bigMapView) curPosBigMap = mapUI.bigMapView->Self().Position();
    player = camera = PlayerController::instance->Self();
    if (mapUI.playerIcon) instPlayerIcon = Spawn(mapUI.playerIcon, kZero);
}

void GameUI::ShowVehicleUI() {
    AIVehicleComponent = AIContoller::manager->vehicleCamera->target->Get<AIVehicle>();
    const AIVehicle& vehicle = *AIVehicleComponent;
    panels.tachometer->SetActive(true);
    gearst = vehicle.currentGear;
    vehicleUI.speedText->SetNumber(static_cast<int>(vehicle.vehicleSpeed));
    ShowGear(vehicle);
    // At 5000 rpm this gives 250 - 175 = 75 degrees, and from 5300 rpm the needle rests at 90.
    thisAngle = Clamp(vehicle.motorRPM / 20.f - 175.f, -180.f, 90.f);
    vehicleUI.tachometerNeedle->Self().SetLocalRotation(Euler(0.f, 0.f, -thisAngle));
    // A powerShift of 50 draws the bar at half its width.
    vehicleUI.barShiftGUI->Self().SetLocalScale({vehicle.powerShift / 100.f, 1.f, 1.f});
}

void GameUI::ShowGear(const AIVehicle& vehicle) {
    const auto show = [&](std::string_view gear, Color color) {
        vehicleUI.gearText->SetValue(gear);
        vehicleUI.gearText->color = color;
    };
    // Tested before the gear, so an automatic at a speed of 1 or less shows N even in gear 0.
    const bool idles = vehicle.automaticGear ? vehicle.vehicleSpeed <= 1.f : vehicle.neutralGear;
    if (idles) return show("N", kWhite);
    if (gearst == 0) return show("R", kReverseGear);
    show(std::to_string(gearst), kForwardGear);
}

void GameUI::ShowMiniMapUI() {
    const Object& player = PlayerController::instance->Self();
    const float yaw = EulerAngles(player.Rotation()).y;
    const Vec3 onPlane = WithY(player.Position(), mapUI.mapPlane->Position().y);
    instPlayerIcon->SetPositionAndRotation(onPlane + kUp * kIconHeight, Euler(90.f, yaw, 0.f));
    mapUI.miniMapView->Self().SetPositionAndRotation(onPlane + kUp * kMiniMapHeight, Euler(90.f, yaw + 180.f, 0.f));
}

void GameUI::ShowBigMap(bool show) {
    mapUI.bigMapView->Self().SetPosition(curPosBigMap);
    // Enabling the mover centres the map on the hero, so resetting the position after this would
    // undo it.
    if (const Ref<MoveMap> mover = mapUI.mapPlane->Get<MoveMap>()) mover->SetEnabled(show);
    panels.bigMap->SetActive(show);
    panels.miniMap->SetActive(!show);
    // Closing the map shows this even to a hero on foot; GameUIUpdater hides it again in its late
    // frame.
    panels.tachometer->SetActive(!show);
    for (const Ref<Object> panel : {panels.playerControl, panels.vehicleControl}) {
        if (panel) panel->SetActive(!show);
    }
}

void GameUI::MapSize(float delta) {
    // A step that is too large is dropped whole, not cut short: a size of 20 with a delta of -25
    // stays 20.
    float& size = mapUI.bigMapView->orthographicSize;
    // Without this, zooming in past nothing would leave the full map blank or turned inside out.
    if (size + delta > 0.f) size += delta;
}

void GameUIUpdater::OnLateFrame() {
    GameUI& display = *Self().Get<GameUI>();
    if (GameUI::instPlayerIcon) display.ShowMiniMapUI();
    const bool mapIsOpen = display.panels.bigMap && display.panels.bigMap->IsActive();
    // ShowVehicleUI follows the camera's target unchecked, so this test must come first.
    if (DrivenVehicle() && !mapIsOpen) {
        display.ShowVehicleUI();
    } else {
        display.panels.tachometer->SetActive(false);
    }
}

// Taken when made: the first opening moves the camera before it would start, and would put it down on the plane.
void MoveMap::OnCreate() {
    currentStartPosition = bigMapView->Self().Position();
}

void MoveMap::OnEnable() {
    bigMapView->Self().SetPosition(WithY(GameUI::instPlayerIcon->Position(), currentStartPosition.y));
}

void MoveMap::OnPointerDown(const ui::Pointer&) {
    offset = bigMapView->Self().Position();
    curScreenPoint = kZero;
}

void MoveMap::OnDrag(const ui::Pointer&) {
    // Subtracted so that the map follows the pointer: an axis value of 0.2 moves the camera 5
    // metres the other way.
    curScreenPoint -= Vec3{desktop_axes::Value("Mouse X"), 0.f, desktop_axes::Value("Mouse Y")} * kMetresPerDrag;
    bigMapView->Self().SetPosition(offset + curScreenPoint);
}

}  // namespace game
