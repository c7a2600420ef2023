/*
 * Draws the demo panels that play camera effects, prepare the input for a camera mode, hand
 * control from one player to another and show help. The panels are built from `Foldout`, which
 * keeps its open state in a member of the caller, and a mode button passes everything to
 * `SetUpFor`. Camera, input and effects are reached through shared managers, so a panel acts on
 * whatever target and mode are current. The last part spawns and despawns a character and keeps
 * the camera in step with it.
 */
#include "game/npc_weapons/demos/camera_demos.h"

#include "engine/base/enum_names.h"
#include "engine/host/calendar.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "engine/ui/debug_gui.h"
#include "game/camera_input/camera_manager.h"
#include "game/camera_input/effects/effect_kinds.h"
#include "game/camera_input/effects/effect_manager.h"
#include "game/camera_input/input/input_manager.h"
#include "game/camera_input/utils/cursor_locking.h"
#include "game/character/aiming/target_manager.h"
#include "game/character/player/player.h"
#include "game/npc_weapons/extras/extras.h"

namespace KavoGame::Character::Demo {

using namespace engine;
using Input::InputPreset;
using Mode = Modes::Type;

namespace {

constexpr int kFrameRate = 60;
constexpr float kPanelWidth = 180.f;
constexpr float kBlastRadius = 2.f;
// The order matters: `kGameModes` takes the first five, so a mode moved across that border joins
// or leaves the panels for real players.
constexpr std::array kModes{Mode::ThirdPerson, Mode::RTS,  Mode::RPG, Mode::Orbit,
                            Mode::LookAt,      Mode::Dead, Mode::FPS, Mode::Debug};
constexpr auto kGameModes = std::span{kModes}.first<5>();

/// A toggle at a place and, while it is on, more below it.
void Foldout(std::string_view title, Vec2 place, bool& open, const std::function<void()>& contents = {}) {
    gui::Area(title, Rect::FromSize(place, {kPanelWidth, 0.f}), [&] {
        gui::Toggle(title, open);
        // Some callers use the foldout as a bare toggle and pass no contents, and calling an empty
        // `std::function` would throw.
        if (open && contents) contents();
    });
}

template <class Kind>
void EffectButton(std::string_view label) {
    if (!gui::Button(label)) return;
    Kind& effect = Effects::EffectManager::Instance()->Create<Kind>();
    // Decided at compile time, so the other kinds need no `position`. It is set before `Play`, so
    // that the blast starts near the camera's target and not where the effect was created.
    if constexpr (std::is_same_v<Kind, Effects::Explosion>) {
        effect.position = CameraManager::Instance().CameraTarget->Position() + Random().InSphere() * kBlastRadius;
    }
    effect.Play();
}

// Empty for `LookAt`, `Dead` and `Debug`, in which case `SetUpFor` leaves the previous preset in
// force.
std::optional<InputPreset> PresetFor(Mode mode) {
    switch (mode) {
        case Mode::ThirdPerson: return InputPreset::ThirdPerson;
        case Mode::RTS: return InputPreset::RTS;
        case Mode::RPG: return InputPreset::RPG;
        case Mode::Orbit: return InputPreset::Orbit;
        case Mode::FPS: return InputPreset::FPS;
        default: return {};
    }
}

// Sets everything that depends on the mode, in both directions, so that nothing is left over from
// the mode chosen before: going from `RTS` to `FPS` locks the cursor, shows the crosshair and
// disables the marker. The crosshair and the marker are skipped in scenes that lack them.
void SetUpFor(Mode mode, Ref<Object> player) {
    CameraManager::Instance().SetCameraTarget(player);
    if (const auto preset = PresetFor(mode)) Input::InputManager::Instance().SetInputPreset(*preset);

    const bool mouseLooks = mode == Mode::ThirdPerson || mode == Mode::FPS;
    mouseLooks ? Utils::CursorLocking::Lock() : Utils::CursorLocking::Unlock();
    Effects::EffectManager::Instance()->StopAll();
    if (const auto aiming = CharacterController::TargetManager::Instance()) aiming->HideCrosshair = !mouseLooks;
    if (const auto marker = Extras::RTSProjector::Instance) {
        mode == Mode::RTS || mode == Mode::RPG ? marker->Enable() : marker->Disable();
    }
}

// `FPS` and `Debug` have no text of their own, so the help box then holds just the general lines
// about Tab, Escape and 'H'.
std::string HelpFor(Mode mode) {
    const std::string clicks =
        "Use Right mouse button to set waypoint position.\n"
        "Use Right mouse button to attack enemies.\n";
    const std::string zoom = "Use Mouse scrollwheel to zoom the camera.\n";
    const std::string turn = "Use '[' and ']' to rotate the camera.\n";
    switch (mode) {
        case Mode::ThirdPerson:
            return "WASD - move around the scene\n"
                   "Right mouse button - Aim\n"
                   "Left mouse button - Shoot\n"
                   "Space - jump\n"
                   "C - crouch\n"
                   "LShift - Sprint\n"
                   "CapsLock - Walk\n"
                   "----------------------------\n"
                   "You can use gamepad as well!\n";
        case Mode::RTS:
            return clicks + "To move the camera move your mouse to screen.\nborder, use WSAD or drag the scene.\n" +
                   zoom + turn;
        case Mode::RPG: return clicks + zoom + turn;
        case Mode::LookAt:
            return "Randomly choose camera position and target.\n"
                   "You can click on LookAt button again to repeat\nthe process.\n";
        case Mode::Orbit:
            return "Use Right mouse button to rotate the camera.\n"
                   "Use Left right mouse button to pan the camera.\n" +
                   zoom + "Use Middle mouse double-click button to reset camera target\n";
        case Mode::Dead: return "Camera without controls, just rotating around\ncharacter.\n";
        default: return {};
    }
}

}  // namespace

void CameraDemo::OnCreate() {
    time::SetFrameRateTarget(kFrameRate);
    // Seeded from the clock, so that the random offsets of the explosions differ from one run to
    // the next.
    Random() = RandomStream{static_cast<std::uint64_t>(calendar::UtcNow().time_since_epoch().count())};
}

void CameraDemo::DrawEffects() {
    Foldout("Camera effects", effectsGUIPos, displayEffects, [] {
        EffectButton<Effects::Earthquake>("Earthquake");
        EffectButton<Effects::Yes>("Yes");
        EffectButton<Effects::No>("No");
        EffectButton<Effects::FireKick>("FireKick");
        EffectButton<Effects::Stomp>("Stomp");
        EffectButton<Effects::Fall>("Fall");
        EffectButton<Effects::Explosion>("Explosion");
        EffectButton<Effects::SprintShake>("Sprint");
    });
}

void CameraDemo::DrawModes(std::string_view title, std::span<const Mode> modes, Ref<Object> player) {
    // Capturing by reference is fine here because `Foldout` calls the contents before it returns
    // and does not keep them.
    Foldout(title, gameModesGUIPos, showGameModes, [&] {
        for (const Mode mode : modes) {
            if (gui::Button(NameOf(mode))) SetUpFor(mode, player);
        }
    });
}

void DemoMain::OnDebugGui() {
    DrawEffects();
    if (Player) DrawModes("Game modes", kGameModes, Player->Self());
}

void DummyDemo::OnDebugGui() {
    if (showEffects) DrawEffects();
    DrawModes("Camera modes", kModes, player);
}

// The base version is called by hand, since this override would otherwise drop the frame rate and
// the seed. At least one player must be below `playersParent`, or `at(0)` throws. The first one
// starts with the controls and the others are remote; the camera's target is not touched until a
// player or mode is chosen.
void MultiplayerDemo::OnCreate() {
    CameraDemo::OnCreate();
    players = playersParent->GetAllInChildren<CharacterController::Player>();
    currentPlayer = players.at(0);
    for (const auto& player : players) player->SetRemote(player != currentPlayer);
}

void MultiplayerDemo::OnDebugGui() {
    DrawEffects();
    DrawModes("Game modes", kGameModes, currentPlayer->Self());
    constexpr float kPanelGap = 10.f;
    // One panel width and a gap to the right: 180 + 10, so 190 pixels from the mode panel.
    const Vec2 beside = gameModesGUIPos + Vec2{kPanelWidth + kPanelGap, 0.f};
    Foldout("Switch players", beside, switchPlayers, [this] { DrawPlayers(); });
}

void MultiplayerDemo::DrawPlayers() {
    // `currentPlayer` is kept, as the mode panel still needs its object. The camera stays on that
    // player, who merely stops obeying the controls.
    if (gui::Button("Select None")) currentPlayer->SetRemote(true);
    for (int number = 1; const auto& player : players) {
        if (gui::Button("Select Player " + std::to_string(number++))) Select(player);
    }
}

// The old player becomes remote before the new one stops being so. The other order would leave a
// player who is chosen twice in a row without controls.
void MultiplayerDemo::Select(Ref<CharacterController::Player> chosen) {
    if (currentPlayer) currentPlayer->SetRemote(true);
    currentPlayer = chosen;
    chosen->SetRemote(false);
    CameraManager::Instance().SetCameraTarget(chosen->Self());
}

void HelpScreen::OnFrame() {
    if (input::WasPressed(Key::H)) show = !show;
}

void HelpScreen::OnDebugGui() {
    constexpr gui::TextStyle kStyle{.size = 12.f, .align = {0.f, 0.5f}};
    constexpr Vec2 kClearOfTheBox{0.f, -10.f};
    // Both toggles come before the check for a mode, so they can be used even while the camera has
    // none. The first shares `show` with the 'H' key.
    Foldout("Help", guiPos + kClearOfTheBox, show);
    Foldout("Live configuration", showLiveGUIPos, showLiveGUI);

    const CameraManager& camera = CameraManager::Instance();
    const Ref<Modes::CameraMode> mode = camera.GetCameraMode();
    if (!mode) return;
    // Written at each drawing, so a mode that has just become active takes over the setting too.
    mode->EnableLiveGUI = showLiveGUI;

    // With `guiPos` at (10, 20), the toggle sits at y = 10, this box spans y = 50 to 250, and the
    // notice for a dead player follows from 250 to 300. That notice appears even when the help is
    // hidden.
    const Rect box = Rect::FromSize(guiPos + Vec2{0.f, 30.f}, {300.f, 200.f});
    if (show) {
        const std::string text =
            "Press Tab to lock mouse cursor\nPress Escape to unlock it\n"
            "Press 'H' to show/hide this window\n\n" +
            HelpFor(mode->Type());
        gui::DrawBox(box, text, kStyle);
    }
    // The target may be missing, or be an object without a `Player`; either way there is no
    // notice.
    const auto player = camera.CameraTarget ? camera.CameraTarget->Get<CharacterController::Player>() : nullptr;
    if (player && player->IsDead()) {
        gui::DrawBox(Rect::FromSize({box.min.x, box.max.y}, {300.f, 50.f}), "Press 'R' to resurect player.", kStyle);
    }
}

}  // namespace KavoGame::Character::Demo

namespace KavoGame::Character::Examples {

void SpawnDespawn::OnStart() {
    cameraManager = CameraManager::Instance();
}

// The target is set before the mode, so that the mode starts with the new character to follow.
// `ActivateModeOnStart` brings back the camera's starting mode, which `Despawn` had taken away.
void SpawnDespawn::Spawn() {
    CharacterControllerCurrent = engine::Spawn(CharacterControllerPrefab, position);
    cameraManager->SetCameraTarget(CharacterControllerCurrent);
    cameraManager->SetMode(cameraManager->ActivateModeOnStart);
}

void SpawnDespawn::Despawn() {
    // Without it, a second despawn would read the position of a character that is gone.
    if (!CharacterControllerCurrent) return;
    // Has to be read before the object is destroyed; the next `Spawn` uses it.
    position = CharacterControllerCurrent->Position();
    engine::Destroy(CharacterControllerCurrent);
    cameraManager->SetMode(nullptr);
}

}  // namespace KavoGame::Character::Examples
