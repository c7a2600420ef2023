#include "content/game.h"

#include "content/desktop_axes.h"
#include "content/layers.h"
#include "content/screens/service_screens.h"

namespace content {

engine::GameDefinition Game() {
    return {
        .title = "Kavo",
        .layers = Layers(),
        .desktopAxes = DesktopAxes(),
        .scenes =
            {
                {"splpage", [] {}},
            },
        .serviceScreens = screens::ServiceScreens(),
    };
}

}  // namespace content
