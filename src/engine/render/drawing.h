#pragma once

#include "engine/render/picture.h"

namespace engine {
class Overlay;
}

// Drawing needs a current OpenGL ES 3.0 context, the same one until the run has ended. Nothing else in this folder
// does.
namespace engine::render {

/// Of one frame, over all cameras and passes.
struct Statistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// What lies over all cameras, in pixels from the bottom left of the screen. Its painter clears it.
Overlay& ScreenOverlay();

/// Draws the cameras and then the screen's overlay into the context's own framebuffer, which must be of the screen's
/// size, with a depth buffer and without multisampling. It does not wait for the device.
void DrawFrame();
/// Draws the same into a picture, `enlargement` times the screen's size or as large as the device allows.
Picture DrawPicture(int enlargement = 1);

/// Draws the same off the screen and waits until it is done, without fetching the pixels: for timing a frame.
void DrawUnseen();

/// Of what was drawn last.
Statistics LastFrame();

/// How many of OpenGL's objects hold the meshes and textures that are still in use. The renderer's own objects are
/// the others.
int ObjectsOfAssets();

}  // namespace engine::render
