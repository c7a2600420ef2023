#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Group;
class Image;
class Text;
}  // namespace engine::ui

// What the local services put on the screen. The game authors the looks; see `GameDefinition`.
namespace engine::services {

/// On the root of the video's screen, which must cover everything else and block the pointer.
class VideoPanel final : public Component {
public:
    /// The whole seconds that are left.
    Ref<ui::Text> countdown;
    Ref<ui::Image> progress;
    /// They fade in one after another during the first half.
    std::vector<Ref<ui::Group>> reveals;

    /// For the close button: the video ends without a reward.
    void Close() { closed = true; }
    bool IsClosed() const { return closed; }
    void ShowMoment(float seconds, float length);

private:
    bool closed = false;
};

/// On the root of the toast's screen. It fades in and out in real time, and then switches its object off.
class ToastPanel final : public Component {
public:
    Ref<ui::Text> label;
    Ref<ui::Group> group;

    void Show(std::string_view text);

private:
    void OnFrame() override;

    float secondsLeft = 0.f;
};

}  // namespace engine::services
