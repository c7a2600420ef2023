/*
 * Builds the table that ties named axes to mouse movement, keys and mouse buttons. Code that reads
 * input asks by name, so a name changed here must change there too.
 */
#include "content/desktop_axes.h"

namespace content {

std::vector<engine::DesktopAxis> DesktopAxes() {
    using engine::Key;
    using Source = engine::DesktopAxis::Source;
    // Given to Aim and Fire alone; the other axes keep the default speed.
    constexpr float kAtOnce = 1000.f;
    // One button may serve several names: the left one drives both Fire and Pan, the right one
    // both Aim and Waypoint. Which of them counts depends on the name that is read, not on this
    // table.
    return {
        {.name = "Mouse X", .source = Source::MouseX, .scale = 0.1f},
        {.name = "Mouse Y", .source = Source::MouseY, .scale = 0.1f},
        {.name = "Mouse ScrollWheel", .source = Source::Wheel, .scale = 0.1f},
        {.name = "Horizontal", .positive = {Key::D, Key::Right}, .negative = {Key::A, Key::Left}},
        {.name = "Vertical", .positive = {Key::W, Key::Up}, .negative = {Key::S, Key::Down}},
        {.name = "Jump", .positive = {Key::Space}},

        // For the first person
        {.name = "Aim", .positive = {Key::MouseRight}, .speed = kAtOnce},
        {.name = "Fire", .positive = {Key::MouseLeft}, .speed = kAtOnce},
        {.name = "Crouch", .positive = {Key::C}},
        {.name = "Walk", .positive = {Key::CapsLock}},
        {.name = "Sprint", .positive = {Key::LeftShift}},

        // For the views from above, and the orbit
        {.name = "Pan", .positive = {Key::MouseLeft}},
        {.name = "Waypoint", .positive = {Key::MouseRight}},
        {.name = "RotatePan", .positive = {Key::MouseMiddle}},
        {.name = "RotateLeft", .positive = {Key::LeftBracket}},
        {.name = "RotateRight", .positive = {Key::RightBracket}},
        {.name = "ZoomIn", .positive = {Key::Equals}},
        {.name = "ZoomOut", .positive = {Key::Minus}},
    };
}

}  // namespace content
