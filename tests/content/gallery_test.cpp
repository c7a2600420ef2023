/*
 * Drives the gallery as a visitor would, with key presses, and checks that each exhibit appears in
 * its turn, in view and with sound meshes. The exhibit that is a screen is judged by its texts
 * instead. The other tests count the weapons on the racks and check which clips a person is shown
 * with.
 */
#include <fmt/ranges.h>

#include "content/scenes/gallery/exhibits.h"
#include "content/templates/weapons/arsenal.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/queries.h"
#include "game/gallery/gallery_viewer.h"
#include "support/mesh_checks.h"
#include "support/playtest.h"

using namespace engine;

namespace {

TEST(Gallery, BrowsingShowsEveryExhibitInTurnAndAllTheirMeshesAreSound) {
    Playtest game{"Gallery"};
    const Ref<game::GalleryViewer> viewer = FindComponent<game::GalleryViewer>();
    // This stops at the last of the views, so that the first press in the loop below brings up the
    // first exhibit.
    for (std::size_t view = 1; view < viewer->views.size(); ++view) game.Press(Key::Right);

    int screens = 0;
    for (const Template& exhibit : viewer->exhibits) {
        SCOPED_TRACE(exhibit.Name());
        game.Press(Key::Right);
        const Ref<Object> shown = viewer->Shown();
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->Source(), exhibit);
        if (!shown->GetAllInChildren<ui::Canvas>().empty()) {
            // A screen is not turned, so that it can be read whether or not the turntable turns.
            ++screens;
            EXPECT_EQ(viewer->turntable->ChildCount(), 0);
            // Space switches the turning, so the two rounds cover the turntable both moving and at
            // rest, and the second press restores it for the exhibits that follow.
            for (int turn = 0; turn < 2; ++turn) {
                game.Wait(1.5f);
                for (const std::string_view text : {"The kit of parts", "Missions", "Ironwing", "PLAY"}) {
                    EXPECT_TRUE(game.Shows(text)) << text << " among " << fmt::format("{}", ui::VisibleTexts());
                }
                // The button belongs in the right half, so a screen seen from behind would have it
                // on the left.
                EXPECT_GT(game.Locate("PLAY").x, 640.f) << "mirrored";
                game.Press(Key::Space);
            }
            continue;
        }
        // A single child also shows that the previous exhibit has been taken away.
        ASSERT_EQ(viewer->turntable->ChildCount(), 1);
        ASSERT_EQ(&viewer->turntable->Child(0), shown.Pointer());
        for (const Ref<MeshRenderer>& renderer : shown->GetAllInChildren<MeshRenderer>()) {
            EXPECT_TRUE(IsSound(renderer->mesh->Data())) << renderer->Self().Path();
            EXPECT_TRUE(Camera::Main()->Sees(renderer->WorldBounds())) << renderer->Self().Path();
        }
    }
    // Without this count, a gallery that lost its screen would pass, because the checks above
    // would be skipped.
    EXPECT_EQ(screens, 1);
}

TEST(Gallery, EveryWeaponButTheFistsIsOnARack) {
    const Sandbox sandbox;
    int shown = 0;
    // Each child of a rack is one weapon, so the children of all racks add up to the weapons
    // shown.
    for (const Template& rack : content::gallery::Weapons()) shown += Spawn(rack).ChildCount();
    EXPECT_EQ(shown, std::ssize(content::weapons::Arsenal()) - 1);
}

TEST(Gallery, EachPersonIsShownStandingWalkingRunningAndSprinting) {
    Playtest game{"Gallery"};
    const Ref<game::GalleryViewer> viewer = FindComponent<game::GalleryViewer>();
    viewer->Show("Policeman");
    const std::vector<Ref<ClipPlayer>> players = viewer->Shown()->GetAllInChildren<ClipPlayer>();
    // Stops the test here on any other number, since the loop uses the index on an array of four
    // names.
    ASSERT_EQ(players.size(), 4u);
    for (std::size_t i = 0; i < players.size(); ++i) {
        const std::string_view clip = std::array{"Idle", "Walk", "Run", "Sprint"}[i];
        EXPECT_TRUE(players[i]->IsPlaying(Symbol{clip})) << clip;
    }
}

}  // namespace
