/*
 * Switches menu panels by turning their objects on and off and setting the animator's flag along
 * with it. The current panel is the only state, and both ways of changing it close the old panel
 * first, then record the new one and click. `MenuPreSetter` steers the first panel by replacing
 * `FirstOpen` before `OnStart` reads it.
 */
#include "game/core/menus/menu_panel_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/host/platform.h"
#include "engine/scene/time.h"
#include "game/core/profile/base_profile.h"
#include "game/core/scene_flow/m_application.h"

namespace game {
namespace {

using namespace engine;

void SetOpen(Animator& panel, bool isOpen) {
    if (panel.IsReady()) panel.SetBool(MenuPanelManager::AnimKey, isOpen);
}

}  // namespace

void MenuPanelManager::OnStart() {
    // A panel that was opened before this hook stays, and `FirstOpen` is then ignored.
    if (FirstOpen && !_currentPanelAnimator) OpenPanel(FirstOpen);
}

void MenuPanelManager::OpenPanel(Ref<Animator> panelAnimator) {
    if (panelAnimator == _currentPanelAnimator) return;
    CloseCurrentPanel();
    panelAnimator->Self().SetActive(true);
    SetOpen(*panelAnimator, true);
    _currentPanelAnimator = panelAnimator;
    PlayClick();
}

void MenuPanelManager::SwitchPanel(Ref<Animator> switchPanel) {
    CloseCurrentPanel();
    // Closing leaves `_currentPanelAnimator` as it was, so this still compares with the panel that
    // was just closed.
    if (switchPanel == _currentPanelAnimator) {
        FirstOpen->Self().SetActive(true);
        SetOpen(*FirstOpen, false);
        _currentPanelAnimator = FirstOpen;
    } else {
        SetOpen(*switchPanel, false);  // only while it is already on
        switchPanel->Self().SetActive(true);
        _currentPanelAnimator = switchPanel;
    }
    PlayClick();
}

void MenuPanelManager::CloseCurrentPanel() {
    if (!_currentPanelAnimator) return;
    SetOpen(*_currentPanelAnimator, false);
    _currentPanelAnimator->Self().SetActive(false);
}

void MenuPanelManager::PlayClick() {
    if (const Ref<SoundSource> click = Self().Get<SoundSource>()) click->Play();
}

void MenuPanelManager::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void MenuPanelManager::ExitApplication() {
    platform::Quit();
}

void MenuPreSetter::OnCreate() {
    time::SetScale(1.f);
    if (MApplication::MenuState() != Constants::MenuState::Levels) return;
    MenuPanelManager->FirstOpen = LevelsPanel;
    // Cleared once used, or the next visit to the menu would open on the levels again.
    MApplication::SetMenuState(Constants::MenuState::None);
}

void ClearPrefsButton::Click() {
    BaseProfile::ClearProfile();
}

}  // namespace game
