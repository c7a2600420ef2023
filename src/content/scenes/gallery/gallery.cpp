/*
 * Assembles the gallery: the lit city, a camera with the viewer on it, and the turntable. The
 * viewer receives the city views and one flat list of exhibits, gathered from the families in
 * turn. Row, which the families share, joins several templates into one exhibit.
 */
#include "content/scenes/gallery/gallery.h"

#include "content/art/lighting.h"
#include "content/city/city.h"
#include "content/scenes/gallery/exhibits.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/gallery/gallery_viewer.h"

namespace content {

using namespace engine;

namespace {

// The order here is the order of the exhibits in the viewer. These are functions rather than
// finished lists, so no template is made before the scene is built.
constexpr gallery::Exhibits (*kFamilies[])() = {
    gallery::Props,   gallery::People,  gallery::Heroes,        gallery::Vehicles,
    gallery::Effects, gallery::Weapons, gallery::MissionPieces, gallery::Screens,
};

std::vector<game::GalleryViewer::View> CityViews() {
    return {
        {"The plaza", {-3.f, 2.4f, -35.f}, {6.f, 16.f, 24.f}},
        {"Main Street", {-41.f, 2.4f, -205.f}, {-37.f, 8.f, -140.f}},
        {"Downtown", {62.f, 2.4f, 41.f}, {150.f, 26.f, 52.f}},
        {"The old town", {-137.f, 2.2f, -220.f}, {-129.f, 7.f, -185.f}},
        {"The weapon shop", {-82.f, 2.f, -44.f}, {-68.f, 5.f, -58.f}},
        {"The hospital", {-38.f, 2.4f, -22.f}, {-85.f, 12.f, 4.f}},
        {"The police station", {58.f, 2.4f, -128.f}, {78.f, 7.f, -152.f}},
        {"The houses", {-222.f, 2.4f, -20.f}, {-238.f, 4.f, 20.f}},
        {"The park", {-135.f, 2.4f, 68.f}, {-130.f, 6.f, 130.f}},
        {"The metro", {21.f, 2.6f, -8.f}, {24.5f, 0.6f, -19.f}},
        {"The quay", {62.f, 2.4f, -360.f}, {140.f, 12.f, -362.f}},
        {"The harbour", {82.f, 11.f, -412.f}, {128.f, 15.f, -356.f}},
        {"The market", {-91.f, 2.4f, -62.f}, {-88.f, 4.f, -90.f}},
        {"The pond", {-198.f, 2.4f, 172.f}, {-150.f, 9.f, 165.f}},
        {"The beach", {-352.f, 2.2f, -180.f}, {-335.f, 4.f, -120.f}},
        {"The pier", {-300.f, 9.f, -400.f}, {-230.f, 14.f, -335.f}},
        {"The airfield", {60.f, 4.f, 372.f}, {115.f, 9.f, 325.f}},
        {"Over the roofs", {-150.f, 42.f, -170.f}, {0.f, 38.f, 40.f}},
        {"From the Spire", {6.5f, 157.f, 83.5f}, {100.f, 112.f, 45.f}},
    };
}

void BuildGallery() {
    AddLateAfternoon();
    city::AddCity();

    Object& camera = CreateObject("Camera");
    camera.Add<Camera>();
    auto& viewer = camera.Add<game::GalleryViewer>();
    viewer.views = CityViews();
    // Six centimetres above the ground, so that its surface does not coincide with the plaza's.
    viewer.turntable = CreateObject("Turntable", {0.f, city::kGroundLevel + 0.06f, 0.f});
    // Appends, so the families follow one another and a family may return any number of exhibits.
    for (const auto family : kFamilies) std::ranges::copy(family(), std::back_inserter(viewer.exhibits));
}

}  // namespace

Template gallery::Row(std::string name, Exhibits members, float spacing) {
    // The template keeps its own copy of the members, since it may be placed long after the
    // caller's list is gone.
    return {std::move(name), [members = std::move(members), spacing](Object& root) {
                // Centres the row on the root: three members 1.6 m apart stand at 1.6, 0 and -1.6.
                // With no members the loop places nothing and x goes unused.
                float x = spacing * static_cast<float>(members.size() - 1) * 0.5f;  // from the viewer's left
                for (const Template& member : members) {
                    Place(member, root).SetLocalPosition({x, 0.f, 0.f});
                    x -= spacing;
                }
            }};
}

SceneDefinition GalleryScene() {
    // BuildGallery is handed over, not called, so asking for the definition builds no city.
    return {"Gallery", BuildGallery, city::Preparations()};
}

}  // namespace content
