/*
 * Opens the campaign's game play in free mode and lays a panel over it whose buttons call the
 * hero, the ray and the screens directly. The helpers fetch these through their static instances
 * at each press and keep nothing between presses, so they need the game play to be standing when a
 * button is used.
 */
#include "content/levels/level.h"
#include "content/scenes/demos/stage.h"
#include "content/scenes/game_play/game_play.h"
#include "engine/animation/animator.h"
#include "game/mission/hero/player_controller.h"
#include "game/mission/hero/ray_shoot.h"
#include "game/mission/hud/ui_manager.h"
#include "game/mission/level/level_manager.h"
#include "game/mission/menus/canvas_managment.h"
#include "game/mission/menus/pop_ups.h"

namespace content::demos {
namespace {

using namespace engine;
using namespace screens;

Object& TheHero() {
    return game::PlayerController::instance->Self();
}

/// The event is what keeps it in its seat.
void SitDown() {
    constexpr float kSeated = 4.f;
    TheHero().Send("Dirverdfd");
    TheHero().Get<Animator>()->SetFloat("CarStatus", kSeated);
    TheHero().Get<Animator>()->Play("Drive Car");
}

// Clears only the DriveCar flag; the CarStatus number set by SitDown is not touched here.
void StandUp() {
    TheHero().Get<Animator>()->SetBool("DriveCar", false);
}

/// The hero cannot hear a message while it is switched off.
void Vanish() {
    game::PlayerController& hero = *game::PlayerController::instance;
    hero.ToogglldlsaOFF();
    hero.CallAfter("ToogglldlsaON", 1.f, [hero = Ref{hero}] { hero->ToogglldlsaON(); });
}

// The distance runs from the object that casts the ray, not from the hero, and is rounded to whole
// metres: a crate hit at 12.4 m gives its name and "12 m". With no hit it returns before the name
// is read.
std::string WhatIsAhead() {
    const Ref<Object> thing = game::RayShoot::instance->GetHitObject();
    if (!thing) return "Nothing";
    const float metres = Distance(game::RayShoot::instance->GetHitPoint(), game::RayShoot::instance->Self().Position());
    return fmt::format("{}, {:.0f} m", thing->Name(), metres);
}

}  // namespace

void BuildHeroSparesDemo() {
    *game::LevelManager::mode = game::LevelManager::kFreeMode;
    // The mode is set just before this call, so whatever reads it during the build already finds
    // the free mode.
    game_play::BuildGamePlay(levels::Campaign());

    Ref<ui::Image> bar;
    Ref<ui::Image> picture;
    Ref<ui::Text> sighting;
    Object& panel = Card({Caption("Hold Alt for the mouse"), Label("").Bind(sighting),
                          Row({Bar(theme::kAccent, 0.f).Width(200.f).Bind(bar), Glyph(icons::kShop).Bind(picture)})})
                        .Pin({0.f, 0.5f})
                        .AddTo(AddCanvas("Spares", 1));
    // The card above has bound its parts by now, so the lambdas copy references that are filled
    // in. They capture by value because the locals are gone by the time a button is pressed, which
    // is why the buttons are made in a second step and added to the finished panel.
    const auto fill = [bar] { bar->Run(game::CanvasManagment::FillImagePower(bar, 0.8f)); };
    const auto fetch = [picture] { picture->Run(game::MoregameControl::DisplayMoregame("more_games.png", picture)); };
    Grid(2, {140.f, 48.f},
         {Button("Rescue").OnClick([] { TheHero().Send("Rescue"); }), Button("Vanish").OnClick(Vanish),
          Button("Sit").OnClick(SitDown), Button("Stand").OnClick(StandUp),
          Button("Cast").OnClick([sighting] { sighting->SetValue(WhatIsAhead()); }),
          Button("Coin").OnClick([] { game::UIManager::instance->MoneyEffectMission(1); }),
          Button("Fill").OnClick(fill), Button("Picture").OnClick(fetch)})
        .AddTo(panel);
}

}  // namespace content::demos
