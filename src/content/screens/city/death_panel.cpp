/*
 * Builds the hidden panel of a death and returns the links through which PlayerDieManager reaches
 * its message, its black screen and the panel itself.
 */
#include "content/screens/city/death_panel.h"

#include "content/screens/animated.h"
#include "content/screens/kit/kit.h"
#include "engine/animation/animator.h"
#include "game/core/menus/menu_panel_manager.h"

namespace content::screens {

using namespace engine;
using KavoGame::Character::CharacterController::PlayerDieManager;

PlayerDieManager::UILinks AddDeathPanel(Object& canvas, game::MenuPanelManager& panels) {
    constexpr ui::Font kFont{64.f, ui::Weight::ExtraBold, 0.14f};
    PlayerDieManager::UILinks links{.MenuManager = panels};
    const Part message = Text("", kFont, palette::kDanger).Pin(ui::kCenter).Bind(links.DeadMessageText);
    // The binds refer to the local `links`, so the panel must be built before that is returned.
    MenuPanel(Part{"Dead", {TouchArea("BlackScreen").Bind(links.BlackScreen), message}})
        .Bind(links.DeadPanel)
        .AddTo(canvas);
    return links;
}

}  // namespace content::screens
