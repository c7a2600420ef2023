#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

/// Steps the camera that it is on through fixed views and exhibits: left and right choose, and Space stops the
/// turntable.
class GalleryViewer final : public engine::Component {
public:
    struct View {
        std::string name;
        engine::Vec3 from;
        engine::Vec3 towards;
    };

    std::vector<View> views;
    /// Each is spawned on the turntable while it is shown, and the camera stands back until all of it fits; but one
    /// that holds a canvas is a screen, which faces the camera without turning.
    std::vector<engine::Template> exhibits;
    engine::Ref<engine::Object> turntable;
    float degreesPerSecond = 24.f;
    bool showsCaption = true;

    /// A view or an exhibit. Throws for an unknown name.
    void Show(std::string_view name);
    /// The views, then the exhibits.
    std::vector<std::string> Names() const;
    /// The exhibit on show, if it is not a view.
    engine::Ref<engine::Object> Shown() const { return shown; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDebugGui() override;

    void ShowAt(int index);
    void Frame(engine::Object& subject);

    int current = -1;
    std::string caption;
    engine::Ref<engine::Object> shown;
    bool turning = true;
    bool showsScreen = false;
};

}  // namespace game
