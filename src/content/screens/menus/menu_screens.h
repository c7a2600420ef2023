#pragma once

#include "content/screens/kit/kit.h"

namespace game {
class CanvasManagment;
class ShopPlayer;
struct Character;
}  // namespace game

// The screens of "MainMenu" and "Garage". Each function also gives its controller the references that it needs.
namespace content::screens {

/// `menu` must have its characters and its models already.
void AddMainMenu(game::CanvasManagment& menu);
Part LevelSelection(game::CanvasManagment& menu);
Part HeroSelection(game::CanvasManagment& menu);
/// The coins of a claim fly to `menu.txtCash`.
void AddDailyLogin(game::CanvasManagment& menu, engine::Object& canvas);

void AddGarageScreen(game::ShopPlayer& shop);
/// A canvas of its own with a hero's name, to be put under its model so that the two show together.
engine::Object& AddHeroCaption(const game::Character& character);

/// At the top left: a way back, which Escape takes too, and what the screen is.
Part BackBar(std::string title, engine::Delegate<> goBack);
/// Offers coins for a video, and closes by itself otherwise.
Part CoinOffer(std::string title, engine::Delegate<> watch, engine::Delegate<> declined = {});

}  // namespace content::screens
