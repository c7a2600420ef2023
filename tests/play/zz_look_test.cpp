/*
 * Shows the listed gallery entries in turn and saves a numbered screenshot of each.
 */
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "game/gallery/gallery_viewer.h"
#include "support/playtest.h"
using namespace engine;
TEST(Zz, Gallery) {
    Playtest game{"Gallery"};
    game.RunFrames(2);
    auto v = FindComponent<game::GalleryViewer>();
    v->degreesPerSecond = 0;
    v->showsCaption = false;
    int i = 10;
    for (auto n : {"Vehicles", "Saloon", "Hatchback", "Coupe", "Sports car", "Off-roader", "Pickup", "Van",
                   "Police car", "Motorbike", "Tank", "Helicopter", "Wrecks"}) {
        v->Show(n);
        game.RunFrames(2);
        // Adds to the rotation that Show leaves: none for picture 10, 20 degrees for 11, 140 for
        // 12 and every third one after it.
        if (i > 10) v->turntable->SetRotation(v->turntable->Rotation() * Euler(0, (i % 3 == 0) ? 140 : 20, 0));
        game.RunFrames(1);
        game.SaveScreenshot("/tmp/machines/g" + std::to_string(i++) + ".png");
    }
}
