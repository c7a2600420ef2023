/*
 * A tapped star stores that a rating was given, repaints the row and starts a routine that hides
 * the pop-up shortly after and, for the top rating, opens the store page.
 */
#include "game/mission/menus/rate_game.h"

#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/services/configuration.h"
#include "engine/services/device.h"
#include "engine/storage/store.h"
#include "engine/ui/image.h"

namespace game {

using namespace engine;

void RateGame::OnCreate() {
    if (instance) return;
    instance = this;
    KeepAcrossLoads(Self());
}

void RateGame::OpenPopUp(bool shown) {
    main->SetActive(shown);
}

void RateGame::ButtonStar(int index) {
    store::SetInt("rated", 1);
    ShowStars(index);
    Run(Conclude(index));
}

void RateGame::ShowStars(int count) {
    // With a count of 3 the first three images test 3, 2 and 1 and turn gold; the others test 0 or
    // less.
    for (const Ref<ui::Image> image : star) image->artwork = count-- > 0 ? starGold : starFail;
}

Routine RateGame::Conclude(int stars) {
    constexpr float kSecondsToSeeStars = 0.2f;
    co_await RealSeconds(kSecondsToSeeStars);
    OpenPopUp(false);
    if (stars >= kMostStars) {
        services::Device().OpenLink(services::Configured("storePage"));
        store::SetInt("rate5star", 1);
    }
    if (scenes::CurrentName() == "MainMenu") _character7days->SetActive(true);
}

}  // namespace game
