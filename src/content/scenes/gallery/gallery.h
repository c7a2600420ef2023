#pragma once

#include "engine/scene/scenes.h"

namespace content {

/// "Gallery", for whoever works on the art: fixed views of the city, and every model on a turntable in its plaza.
engine::SceneDefinition GalleryScene();

}  // namespace content
