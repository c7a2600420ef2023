/*
 * Plays missions by steering the hero with mouse and key events, and reads the results from the
 * game's own instances. Aiming is a feedback loop: `AimTowards` makes one correction and runs one
 * frame, and `ShootAt` and `RunTowards` repeat it with a button or key held down. A new level is
 * recognised by a new `LevelManager`, which is what `Begin` waits for after it loads the scene.
 */
#include "support/on_mission.h"

#include "content/game.h"
#include "content/scenes/game_play/game_play.h"
#include "engine/render/camera.h"
#include "engine/services/local.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hud/marker.h"
#include "game/mission/hud/status_bar.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/save/game_configration.h"
#include "game/mission/save/manager.h"
#include "game/mission/spawning/ai_contoller.h"
#include "game/mission/spawning/create_ai.h"

using namespace engine;
using namespace game;

namespace {

// Takes the game's definition and replaces just the builder of "GamePlay", which has to be among
// its scenes. The builder owns the table, so loading the scene again builds from the same levels.
GameDefinition GameWith(std::vector<content::levels::Level> table) {
    GameDefinition definition = content::Game();
    std::ranges::find(definition.scenes, "GamePlay", &SceneDefinition::name)->build = [table = std::move(table)] {
        content::game_play::BuildGamePlay(table);
    };
    return definition;
}

}  // namespace

OnMission::OnMission(std::string scene, const RunSettings& settings) : Playtest(std::move(scene), settings) {}

OnMission::OnMission(std::vector<content::levels::Level> table, const RunSettings& settings)
    : Playtest(GameWith(std::move(table)), "GamePlay", settings) {}

void OnMission::WaitForNextGame() {
    // The instance at the time of the call is the one to be replaced, so call this before the new
    // level is there. The gap between the two, when there is none, does not end the wait.
    const Ref<LevelManager> last = LevelManager::Instance;
    WaitUntil([&] { return LevelManager::Instance && LevelManager::Instance != last; });
    RunFrames();
}

void OnMission::WaitForLanding() {
    // The hero hangs from a parent during the ride. Being let go comes first, then the button for
    // transforming appears, and a last pause lets things settle.
    WaitUntil([&] { return !Hero().Self().Parent(); });
    WaitUntil([&] { return Hero()._btTransformToEagle->IsActive(); });
    Wait(1.5f);
}

void OnMission::Begin(int mode, int level) {
    *LevelManager::mode = mode;
    // The mode and the level are set before the load, so that the scene finds them when it is
    // built.
    GameConfigration::SetCurrentLevel(level);
    scenes::Load("GamePlay");
    WaitForNextGame();
}

PlayerController& OnMission::Hero() const {
    return *PlayerController::instance;
}

float OnMission::Health() const {
    return StatusBar::instance->Power;
}

int OnMission::Coins() const {
    return Manager::database->Coin();
}

void OnMission::ExpectCleanLayout(std::source_location where) {
    // Without a marker there is nothing to hide, and the check runs as it is.
    const Ref<Object> marks = Marker::instance ? Marker::instance->canvas : nullptr;
    if (marks) marks->SetActive(false);
    Playtest::ExpectCleanLayout(where);
    if (marks) marks->SetActive(true);
}

void OnMission::AimTowards(Vec3 point) {
    constexpr float kPixelsPerDegree = 2.f;
    // The sight starts at the camera, not at the hero, so both angles are measured from there.
    const Ray sight = Hero().cameraMain->RayThroughScreen(Vec2{Hero().crosshairRec->Position()});
    const Vec3 now = EulerAngles(LookRotation(sight.direction));
    const Vec3 wanted = EulerAngles(LookRotation(point - sight.origin));
    // A target 10 degrees further in yaw moves the mouse 20 pixels to the right. The pitch is
    // negated, so a wanted pitch 5 degrees lower moves it 10 pixels up.
    MouseBy(Vec2{AngleDifference(now.y, wanted.y), -AngleDifference(now.x, wanted.x)} * kPixelsPerDegree);
    RunFrames();
}

void OnMission::ShootAt(Ref<Object> person, const std::function<bool()>& isDone) {
    constexpr int kMostFrames = 1000;
    KeyDown(Key::MouseLeft);
    // `AimTowards` runs the frame, so this ends after 1000 frames at most. Running out is not a
    // failure here, so the test has to check the outcome. `person` has to exist until `isDone`
    // holds.
    for (int i = 0; i < kMostFrames && !isDone(); ++i) AimTowards(person->Position() + kUp * 1.1f);
    KeyUp(Key::MouseLeft);
}

void OnMission::RunTowards(Vec3 point, const std::function<bool()>& isDone) {
    constexpr int kMostFrames = 1500;
    KeyDown(Key::W);
    for (int i = 0; i < kMostFrames && !isDone(); ++i) {
        // Aims 30 m ahead at the hero's own height rather than at the point, so that the view
        // stays level when the point is near.
        const Vec3 heading = Normalized(Flat(point - Hero().position));
        AimTowards(Hero().position + heading * 30.f);
    }
    KeyUp(Key::W);
}

void OnMission::WatchVideo(std::string_view button) {
    Tap(button);
    Wait(services::kVideoLength + 0.5f);
}

void OnMission::EmptyTheStreets() {
    AIContoller& town = *AIContoller::manager;
    // With the limits at zero no more come, and the counts are cleared to match the streets
    // emptied below.
    town.maxHumans = town.maxVehicles = town.currentHumans = town.currentVehicles = 0;
    for (const Ref<DestroyFarObject> pooled : FindComponents<DestroyFarObject>()) pooled->myRoot->SetActive(false);
}

void OnMission::Teleport(Vec3 point) {
    Hero().Self().SetActive(false).SetPosition(point).SetActive(true);  // or its guard against walls would put it back
    RunFrames(3);
}
