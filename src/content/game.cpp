#include "content/game.h"

#include "content/desktop_axes.h"
#include "content/layers.h"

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
    };
}

}  // namespace content
