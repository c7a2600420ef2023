#include "content/game.h"

#include "content/desktop_axes.h"
#include "content/layers.h"
#include "content/scenes/gallery/gallery.h"
#include "content/scenes/main_menu.h"
#include "content/scenes/splash.h"
#include "content/screens/service_screens.h"

namespace content {

engine::GameDefinition Game() {
    return {
        .title = "Kavo",
        .layers = Layers(),
        .desktopAxes = DesktopAxes(),
        .scenes =
            {
                {"splpage", BuildSplash},
                {"MainMenu", BuildMainMenu},
                GalleryScene(),
            },
        .startUp = BuildStartUp,
        .serviceScreens = screens::ServiceScreens(),
    };
}

}  // namespace content
