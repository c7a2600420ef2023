#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace engine::ui {
class Image;
class Slider;
class Text;
class WorldText;
}  // namespace engine::ui

namespace KavoGame::Character::Stats {

/// Shows one `CharacterStat`. It can be written to before it is created.
class CharacterStatDisplay : public engine::Component {
public:
    float current = 0.f;
    /// At 0, as for money, there is no limit to what it shows.
    float max = 100.f;
    /// Whether it also redraws by itself, every `SlowUpdateRate` seconds.
    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;

    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);
    /// Ignores 0 and less, and does not redraw.
    void SetMax(float value);

    virtual void UpdateDisplayValue() = 0;
    /// Something happened to the stat that the player should notice.
    virtual void OnChanged(float amount) = 0;

protected:
    void OnCreate() override;
};

/// The slider on its object, with an overlay that flashes.
class StatBar final : public CharacterStatDisplay {
public:
    /// Whether the fill and the overlay are tinted.
    bool DoSetColor = false;
    engine::Color BarColor = engine::kWhite;
    /// The slider's value when the stat is full.
    float fillAmountPercent = 1.f;
    bool DoBlink = true;
    /// On the overlay's image, with the trigger "Blink". When it is not authored: the first one below.
    engine::Ref<engine::Animator> BlinkingAnimator;

    /// Without one it logs an error and disables itself.
    engine::Ref<engine::ui::Slider> Slider();

    /// A hidden bar blinks when it is next shown.
    void Blink(engine::Color blinkingColor);
    void BlinkRed() { Blink({1.f, 0.f, 0.f}); }
    void BlinkGreen() { Blink({0.f, 1.f, 0.f}); }

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void TintFill();
    void FindOverlay();

    engine::Ref<engine::ui::Image> fillImage;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> blinkingImage;
    bool delayedBlink = false;
    float dx = 0.f;  // the share that was shown last
};

/// The text on its object, as a whole number.
class StatText final : public CharacterStatDisplay {
public:
    /// Without one it logs an error and disables itself.
    engine::Ref<engine::ui::Text> Text();

    void UpdateDisplayValue() override;
    void OnChanged(float) override {}

private:
    engine::Ref<engine::ui::Text> text;
};

}  // namespace KavoGame::Character::Stats

namespace game {

/// A bar over someone's head, which shows only while the stat is neither full nor empty.
class WorldStatBar final : public KavoGame::Character::Stats::CharacterStatDisplay {
public:
    /// It turns as this does, each time it is redrawn. The main camera unless authored.
    engine::Ref<engine::Object> CamTrf;
    /// Shrinks along its x axis. It may be empty.
    engine::Ref<engine::Object> SpriteFrontTrf;
    /// The first one below unless authored.
    engine::Ref<engine::ui::WorldText> TextMesh;
    /// What is shown and hidden. The object's children unless authored.
    std::vector<engine::Ref<engine::Object>> Children;

    void SetStatBarActive(bool active);

    void UpdateDisplayValue() override;
    void OnChanged(float) override {}

private:
    void OnStart() override { FindParts(); }

    void FindParts();

    float percentage = 0.f;
    bool isSetActive = true;
};

}  // namespace game
