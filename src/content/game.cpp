/*
 * Puts together the definition from which the engine runs the game: layers, input axes, scenes,
 * shortcuts and service screens, each built by its own function. It also decides which log lines
 * count as failures.
 */
#include "content/game.h"

#include "content/city/city.h"
#include "content/desktop_axes.h"
#include "content/layers.h"
#include "content/scenes/city_menu.h"
#include "content/scenes/demos/demos.h"
#include "content/scenes/gallery/gallery.h"
#include "content/scenes/game/game_scene.h"
#include "content/scenes/game_play/game_play.h"
#include "content/scenes/main_menu.h"
#include "content/scenes/splash.h"
#include "content/screens/service_screens.h"
#include "game/mission/hud/ui_manager.h"

namespace content {

engine::GameDefinition Game() {
    engine::GameDefinition game{
        .title = "Kavo",
        .layers = Layers(),
        .desktopAxes = DesktopAxes(),
        .scenes =
            {
                {"splpage", BuildSplash},
                MainMenuScene(),
                game_play::Scene(),
                GarageScene(),
                CityMenuScene(),
                {"Game", BuildGame, city::Preparations()},
                PerformanceTestScene(),
                BonusScene(),
                GalleryScene(),
            },
        .startUp = BuildStartUp,
        .shortcuts = game_play::Shortcuts(),
        .serviceScreens = screens::ServiceScreens(),
    };
    // The demos go in after the listed scenes, so the splash page stays first and no listed scene
    // changes its index.
    std::ranges::move(demos::Scenes(), std::back_inserter(game.scenes));
    return game;
}

bool IsFailure(engine::log::Level level, std::string_view line) {
    // Lower levels never count. The exempt text must open the line: with anything in front of it,
    // the error is a failure again.
    return level == engine::log::Level::Error && !line.starts_with(game::UIManager::kModeLine);
}

}  // namespace content
