#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/gallery/gallery_viewer.h"
#include "support/mesh_checks.h"
#include "support/playtest.h"

using namespace engine;

namespace {

TEST(Gallery, BrowsingShowsEveryExhibitInTurnAndAllTheirMeshesAreSound) {
    Playtest game{"Gallery"};
    const Ref<game::GalleryViewer> viewer = FindComponent<game::GalleryViewer>();
    for (std::size_t view = 1; view < viewer->views.size(); ++view) game.Press(Key::Right);

    for (const Template& exhibit : viewer->exhibits) {
        SCOPED_TRACE(exhibit.Name());
        game.Press(Key::Right);
        ASSERT_EQ(viewer->turntable->ChildCount(), 1);
        ASSERT_EQ(viewer->turntable->Child(0).Source(), exhibit);
        for (const Ref<MeshRenderer>& renderer : viewer->turntable->GetAllInChildren<MeshRenderer>()) {
            EXPECT_TRUE(IsSound(renderer->mesh->Data())) << renderer->Self().Path();
            EXPECT_TRUE(Camera::Main()->Sees(renderer->WorldBounds())) << renderer->Self().Path();
        }
    }
}

}  // namespace
