#include "content/game.h"

#include "content/layers.h"

namespace content {

engine::GameDefinition Game() {
    return {
        .title = "Kavo",
        .layers = Layers(),
        .scenes =
            {
                {"splpage", [] {}},
            },
    };
}

}  // namespace content
