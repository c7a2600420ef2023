/*
 * Turns a stat's value into a slider, a text or a bar in the world. Values come in through Setup
 * and SetCurrent, which clamp and then call the subclass's UpdateDisplayValue; a slow update can
 * repeat that call. The parts drawn through are looked up when first needed, since a value may
 * arrive before OnCreate or OnStart. StatBar can also flash, and puts the flash off while it is
 * hidden.
 */
#include "game/character/stats/stat_displays.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"

using namespace engine;

namespace KavoGame::Character::Stats {
namespace {

/// The component beside `display` through which it shows, without which it gives up.
template <class T>
Ref<T> Require(Component& display, Ref<T>& found, std::string_view complaint) {
    if (!found) found = display.Self().Get<T>();
    // Once disabled the display stays quiet, so a missing part is not logged again at each redraw.
    if (!found && display.IsEnabled()) {
        log::Write(log::Level::Error, complaint);
        display.SetEnabled(false);
    }
    return found;
}

}  // namespace

void CharacterStatDisplay::OnCreate() {
    if (DoSlowUpdate) CallEvery("SlowUpdate", SlowUpdateRate, SlowUpdateRate, [this] { UpdateDisplayValue(); });
}

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    // The maximum goes first, because SetCurrent clamps to it: going from 100 to 150 with a value
    // of 120 would otherwise show 100.
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = max > 0.f ? Clamp(value, 0.f, max) : value;
    UpdateDisplayValue();
}

void CharacterStatDisplay::SetMax(float value) {
    if (value > 0.f) max = value;
}

Ref<ui::Slider> StatBar::Slider() {
    return Require(*this, slider, "Can't find Slider");
}

void StatBar::OnCreate() {
    if (DoSetColor) TintFill();
    FindOverlay();
    CharacterStatDisplay::OnCreate();
}

void StatBar::TintFill() {
    if (!Slider() || !slider->fill) {
        log::Error("Can't set the color because fillRect is null");
    } else if ((fillImage = slider->fill->Self().Get<ui::Image>())) {
        fillImage->color = BarColor;
    } else {
        log::Error("Can't set the color because can't find Image");
    }
}

void StatBar::FindOverlay() {
    if (!BlinkingAnimator) BlinkingAnimator = Self().GetInChildren<Animator>();
    if (!BlinkingAnimator) {
        log::Error("Can't find blinkingAnimator");
        return;
    }
    blinkingImage = BlinkingAnimator->Self().Get<ui::Image>();
    if (!blinkingImage) log::Error("Can't find blinkingImage");
}

void StatBar::OnEnable() {
    // With DoSetColor on, Blink tinted the image when it was put off, so the image still carries
    // the wanted colour. The flag is set past the null check there, so the image had been found.
    if (std::exchange(delayedBlink, false)) Blink(blinkingImage->color);
}

void StatBar::Blink(Color blinkingColor) {
    if (!BlinkingAnimator || !blinkingImage) return;
    if (DoSetColor) blinkingImage->color = blinkingColor.WithAlpha(0.f);
    if (IsRunning()) {
        BlinkingAnimator->SetTrigger("Blink");
    } else {
        delayedBlink = true;
    }
}

void StatBar::UpdateDisplayValue() {
    // 30 of 120 is 0.25, and with fillAmountPercent at 0.8 the slider goes to 0.2.
    dx = InverseLerp(0.f, max, current);
    if (Slider()) slider->SetValue(fillAmountPercent * dx);
}

void StatBar::OnChanged(float) {
    if (DoBlink) Blink(BarColor);
}

Ref<ui::Text> StatText::Text() {
    return Require(*this, text, "Can't find Text");
}

void StatText::UpdateDisplayValue() {
    if (Text()) text->SetNumber(std::llround(current));
}

}  // namespace KavoGame::Character::Stats

namespace game {
namespace {

constexpr std::string_view ofHundredString = "/100";

}  // namespace

void WorldStatBar::FindParts() {
    if (!CamTrf && Camera::Main()) CamTrf = Camera::Main()->Self();
    // A hidden bar's children are inactive, and the text may be among them.
    if (!TextMesh) TextMesh = Self().GetInChildren<ui::WorldText>(Search::InactiveToo);
    if (Children.empty()) Children = Self().Children();
}

void WorldStatBar::UpdateDisplayValue() {
    if (Children.empty()) FindParts();  // its stat is filled before it starts, and would leave a full bar showing
    SetStatBarActive(0.f < current && current < max);
    if (!isSetActive) return;

    // Past the check above max is greater than 0, so the division holds: 45 of 60 gives 0.75 and
    // the text 75/100.
    percentage = current / max;
    if (SpriteFrontTrf) {
        const Vec3 scale = SpriteFrontTrf->LocalScale();
        SpriteFrontTrf->SetLocalScale({percentage, scale.y, scale.z});
    }
    if (TextMesh) TextMesh->SetValue(fmt::format("{}{}", std::lround(percentage * 100.f), ofHundredString));
    if (CamTrf) Self().SetRotation(CamTrf->Rotation());
}

void WorldStatBar::SetStatBarActive(bool active) {
    // Children are switched when the state changes, not at each redraw.
    if (std::exchange(isSetActive, active) == active) return;
    for (const Ref<Object> child : Children) child->SetActive(active);
}

}  // namespace game
