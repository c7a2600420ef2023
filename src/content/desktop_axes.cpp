#include "content/desktop_axes.h"

namespace content {

std::vector<engine::DesktopAxis> DesktopAxes() {
    using engine::Key;
    using Source = engine::DesktopAxis::Source;
    return {
        {.name = "Mouse X", .source = Source::MouseX, .scale = 0.1f},
        {.name = "Mouse Y", .source = Source::MouseY, .scale = 0.1f},
        {.name = "Mouse ScrollWheel", .source = Source::Wheel, .scale = 0.1f},
        {.name = "Horizontal", .positive = {Key::D, Key::Right}, .negative = {Key::A, Key::Left}},
        {.name = "Vertical", .positive = {Key::W, Key::Up}, .negative = {Key::S, Key::Down}},
        {.name = "Jump", .positive = {Key::Space}},
    };
}

}  // namespace content
