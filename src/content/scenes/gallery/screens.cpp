/*
 * Makes the sample screen an exhibit, on a canvas of its own that is hung under the exhibit's
 * root.
 */
#include "content/scenes/gallery/exhibits.h"
#include "content/screens/kit/kit.h"
#include "content/screens/sample_screen.h"

namespace content::gallery {

using namespace engine;

Exhibits Screens() {
    return {{"Sample screen", [](Object& root) {
                 Object& canvas = screens::AddCanvas("Canvas");
                 canvas.SetParent(root, Keep::LocalPose);
                 screens::AddSampleScreen(canvas);
             }}};
}

}  // namespace content::gallery
