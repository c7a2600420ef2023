#pragma once

#include "content/art/kit/palette.h"
#include "engine/ui/artwork.h"
#include "engine/ui/controls.h"
#include "engine/ui/font.h"

/// The one look of every screen. Lengths are points, on a grid of 8, of a canvas that is at least 1280 x 720.
namespace content::theme {

using engine::Color;
using engine::ui::Font;
using engine::ui::Shape;
using engine::ui::Weight;

// Colours
inline constexpr Color kAccent = palette::kObjective;
inline constexpr Color kInk = Color::Hex(0xF5F8FC);
inline constexpr Color kQuietInk = Color::Hex(0xA5B3C8);
/// For what stands on a bright fill.
inline constexpr Color kDarkInk = Color::Hex(0x161B28);
inline constexpr Color kNight = Color::Hex(0x06112B);
inline constexpr Color kHairline = Color::Hex(0xFFFFFF, 0.12f);
inline constexpr Color kVeil = Color::Hex(0x030C26, 0.76f);
inline constexpr Color kTextShadow = kNight.WithAlpha(0.85f);

// Lengths
inline constexpr float kTightGap = 8.f;
inline constexpr float kGap = 16.f;
inline constexpr float kPadding = 24.f;
/// From the edge of the screen.
inline constexpr float kMargin = 24.f;
inline constexpr float kLeastTouchSize = 48.f;
inline constexpr float kButtonHeight = 56.f;

// Type
inline constexpr Font kDisplay{56.f, Weight::ExtraBold, -0.01f, 1.1f};
inline constexpr Font kTitle{32.f, Weight::ExtraBold, 0.f, 1.2f};
inline constexpr Font kHeading{22.f, Weight::ExtraBold};
inline constexpr Font kLabel{19.f, Weight::SemiBold};
inline constexpr Font kBody{18.f, Weight::Regular, 0.f, 1.45f};
inline constexpr Font kCaption{14.f, Weight::SemiBold, 0.06f};

// Surfaces
inline constexpr Shape kPanel{.radius = 20.f,
                              .fill = Color::Hex(0x182646, 0.95f),
                              .bottomTint = {0.5f, 0.55f, 0.6f, 1.f},
                              .outlineWidth = 1.f,
                              .outline = kHairline,
                              .haloWidth = 16.f,
                              .halo = kNight.WithAlpha(0.2f)};
/// Opaque and brighter, because it stands in front of other panels.
inline constexpr Shape kDialog{.radius = 24.f,
                               .fill = Color::Hex(0x213460),
                               .bottomTint = kPanel.bottomTint,
                               .outlineWidth = 1.5f,
                               .outline = Color::Hex(0x9DB9FF, 0.3f),
                               .haloWidth = 32.f,
                               .halo = engine::kBlack.WithAlpha(0.35f)};
/// Lighter, for the HUD.
inline constexpr Shape kPlate{
    .radius = 14.f, .fill = kNight.WithAlpha(0.74f), .outlineWidth = 1.f, .outline = kHairline};
/// A raised part of a panel.
inline constexpr Shape kCard{.radius = 14.f,
                             .fill = Color::Hex(0x2F4370, 0.95f),
                             .bottomTint = {0.8f, 0.8f, 0.82f, 1.f},
                             .outlineWidth = 1.f,
                             .outline = kHairline};
/// The groove of a bar, a slider or a row of tabs.
inline constexpr Shape kTrack{
    .radius = Shape::kRound, .fill = Color::Hex(0x050911, 0.66f), .outlineWidth = 1.f, .outline = kHairline};
/// White, to be tinted.
inline constexpr Shape kPill{.radius = Shape::kRound};
/// Marks what is chosen, or what a hint is about.
inline constexpr Shape kHighlight{.radius = 14.f,
                                  .fill = kAccent.WithAlpha(0.08f),
                                  .outlineWidth = 3.f,
                                  .outline = kAccent,
                                  .haloWidth = 14.f,
                                  .halo = kAccent.WithAlpha(0.4f)};

/// A bright, slightly domed fill.
constexpr Shape Solid(Color color, float radius = 14.f) {
    return {.radius = radius,
            .fill = color,
            .bottomTint = {0.96f, 0.8f, 0.72f, 1.f},
            .outlineWidth = 1.5f,
            .outline = engine::kWhite.WithAlpha(0.3f),
            .haloWidth = 10.f,
            .halo = kNight.WithAlpha(0.3f)};
}

inline constexpr engine::ui::Looks kLooks{.hovered = {.lightness = 0.16f},
                                          .pressed = {.lightness = -0.15f, .scale = 0.96f},
                                          .disabled = {.saturation = 0.45f, .opacity = 0.45f}};
/// For what is too wide to grow.
inline constexpr engine::ui::Looks kStillLooks{
    .hovered = {.lightness = 0.08f}, .pressed = {.lightness = -0.1f}, .disabled = kLooks.disabled};

}  // namespace content::theme
