/*
 * Updates what the video and toast panels show. The video's panel depends only on the time it is
 * given, while the toast counts down its own.
 */
#include "engine/services/panels.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"

namespace engine::services {
namespace {

constexpr float kRevealSeconds = 0.4f;
constexpr float kToastSeconds = 2.5f;
constexpr float kToastFadeSeconds = 0.15f;

}  // namespace

void VideoPanel::ShowMoment(float seconds, float length) {
    // Rounded up, so with a length of 5 it reads 5 at 0.2 seconds and 1 at 4.5.
    countdown->SetNumber(static_cast<int>(std::ceil(length - seconds)));
    progress->SetFill(seconds / length);

    // The added one leaves room for the last fade: 4 reveals in 5 seconds start at 0.5, 1, 1.5 and
    // 2, and the last is full at 2.4.
    const float interval = length / 2.f / static_cast<float>(reveals.size() + 1);
    float startsAt = 0.f;
    for (const Ref<ui::Group> reveal : reveals) {
        startsAt += interval;
        reveal->opacity = Clamp01((seconds - startsAt) / kRevealSeconds);
    }
}

void ToastPanel::Show(std::string_view text) {
    label->SetValue(text);
    secondsLeft = kToastSeconds;
    Self().SetActive(true);
}

void ToastPanel::OnFrame() {
    const float seconds = std::min(time::RealDelta(), time::kLongestFrame);  // a load must not eat the reading time
    secondsLeft -= seconds;
    // The opacity moves on from where it is, so a text that arrives during the fade-out brightens
    // again without a jump.
    group->opacity = MoveTowards(group->opacity, secondsLeft > 0.f ? 1.f : 0.f, seconds / kToastFadeSeconds);
    if (group->opacity == 0.f) Self().SetActive(false);
}

}  // namespace engine::services
