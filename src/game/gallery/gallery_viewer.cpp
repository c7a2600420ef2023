#include "game/gallery/gallery_viewer.h"

#include <stdexcept>
#include <utility>

#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/debug_gui.h"

namespace game {

using namespace engine;

namespace {

/// From the exhibit to the camera: in front of it, on the side of the sun.
constexpr Vec3 kViewpoint{-0.35f, 0.28f, -1.f};
/// For something that draws nothing yet, such as an effect.
constexpr Bounds kUsualBounds{{-1.5f, 0.f, -1.5f}, {1.5f, 3.f, 1.5f}};
constexpr float kLeastDistance = 1.f;

/// The world bounds of a skinned mesh leave room for every pose, which would put the camera far too far back.
Bounds BoundsAtRest(Renderer& renderer) {
    const Ref<SkinnedMeshRenderer> skin = renderer.Self().Get<SkinnedMeshRenderer>();
    return skin ? skin->MeshRenderer::WorldBounds() : renderer.WorldBounds();
}

}  // namespace

void GalleryViewer::Show(std::string_view name) {
    const std::vector<std::string> names = Names();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument(fmt::format("The gallery has nothing named \"{}\"", name));
    ShowAt(static_cast<int>(found - names.begin()));
}

std::vector<std::string> GalleryViewer::Names() const {
    std::vector<std::string> names;
    for (const View& view : views) names.push_back(view.name);
    for (const Template& exhibit : exhibits) names.push_back(exhibit.Name());
    return names;
}

void GalleryViewer::OnStart() {
    if (current < 0) ShowAt(0);
}

void GalleryViewer::OnFrame() {
    if (input::WasPressed(Key::Right)) ShowAt(current + 1);
    if (input::WasPressed(Key::Left)) ShowAt(current - 1);
    if (input::WasPressed(Key::Space)) turning = !turning;
    if (turning) turntable->Turn(Euler(0.f, degreesPerSecond * time::Delta(), 0.f));
}

void GalleryViewer::OnDebugGui() {
    if (!showsCaption) return;
    // A screen has its own title and buttons in the corners.
    const Vec2 size{380.f, 44.f};
    const Vec2 corner = showsScreen ? Vec2{(static_cast<float>(screen::Size().x) - size.x) * 0.5f,
                                           static_cast<float>(screen::Size().y) - size.y - 16.f}
                                    : Vec2{16.f, 16.f};
    gui::DrawBox({corner, corner + size}, caption, {.align = {0.5f, 0.5f}});
}

void GalleryViewer::ShowAt(int index) {
    const std::vector<std::string> names = Names();
    const int count = static_cast<int>(names.size());
    current = (index + count) % count;
    const auto place = static_cast<std::size_t>(current);
    caption =
        fmt::format("{}  ({} of {})\nLeft, Right: browse    Space: stop turning", names[place], current + 1, count);

    Destroy(std::exchange(shown, {}));
    showsScreen = false;
    if (place < views.size()) {
        Self().SetPosition(views[place].from).LookAt(views[place].towards);
        return;
    }
    turntable->SetRotation(Euler(0.f, 180.f, 0.f));
    shown = Spawn(exhibits[place - views.size()], turntable);
    if (shown->GetAllInChildren<ui::Canvas>().empty()) {
        Frame(*shown);
        return;
    }
    // A screen lies flat on the camera, as in play, in front of the first view.
    shown->SetParent({}, Keep::LocalPose);
    showsScreen = true;
    caption = fmt::format("{}  ({} of {})\nLeft, Right: browse", names[place], current + 1, count);
    if (!views.empty()) Self().SetPosition(views.front().from).LookAt(views.front().towards);
}

void GalleryViewer::Frame(Object& subject) {
    Bounds bounds;
    for (const Ref<Renderer>& renderer : subject.GetAllInChildren<Renderer>()) bounds.Include(BoundsAtRest(*renderer));
    if (bounds.IsEmpty()) bounds = kUsualBounds.Placed(subject.WorldPose());
    const Vec3 size = bounds.Size();
    const float distance = std::max({size.y * 1.15f, size.x * 0.62f, kLeastDistance}) + size.z * 0.6f;
    Self().SetPosition(bounds.Center() + Normalized(kViewpoint) * distance).LookAt(bounds.Center());
}

}  // namespace game
