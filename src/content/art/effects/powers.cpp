/*
 * Describes effects as stacks of layers: each function takes starting layers from layers.h,
 * adjusts them by chained calls and hands the list to `Upright` or `Aimed`. The order within a
 * list matters, since later layers cover earlier ones. A `Stream` without a duration goes on for
 * ever, so those effects last until something else ends them, while the ones with a `Burst` or a
 * timed `Stream` run out by themselves.
 */
#include "content/art/effects/effects.h"
#include "content/art/effects/layers.h"
#include "content/art/kit/palette.h"

// Rewards, and the hero's powers.
namespace content::effects {
namespace {

// Separate from `palette::kViolet`, which has to be written with its namespace.
constexpr Color kViolet = Color::Hex(0xA64DFF);

/// Signs that rise around a figure, over rings that climb it.
Template Blessing(std::string name, Color color, Shape sign) {
    // The streams stop after 0.8 or 0.9 seconds, having given off about 3 rings, 40 streaks and 12
    // signs. A spread of 0 sends them straight up the axis, and `Attached` keeps them with a
    // figure that moves.
    return Upright(std::move(name),
                   {Wave(color, 3.f).Stream(4.f, 0.8f).Thrown(0.f, 3.f).Slowed(0.5f).Lasting(0.7f).Attached(),
                    Embers(color, 0.08f)
                        .Stream(45.f, 0.9f)
                        .Across(0.9f)
                        .Thrown(0.f, {3.f, 6.f})
                        .Lifted(2.f)
                        .Stretched(0.15f)
                        .Attached(),
                    Motes(color, 0.5f)
                        .Showing(sign)
                        .Stream(13.f, 0.9f)
                        .Across(0.9f)
                        .Thrown(0.f, {2.f, 3.2f})
                        .Lasting({0.8f, 1.1f})
                        .Attached()});
}

}  // namespace

Template LevelUp() {
    return Blessing("LevelUp", palette::kObjective, Shape::Chevron);
}

Template Heal() {
    return Blessing("Heal", palette::kMoney, Shape::Cross);
}

// Strong drag stops the lights soon after they burst, so they hang in a loose ball; the halo comes
// last and shines over them.
Template Collected() {
    return Upright(
        "Collected",
        {Motes(palette::kObjective, 0.45f).Burst(12).Thrown(kEveryWay, {2.5f, 5.f}).Slowed(4.f).Lasting({0.35f, 0.6f}),
         Halo(kWhiteHot, 1.6f).Burst(1).Lasting(0.2f)});
}

Template Glint() {
    return Upright(
        "Glint", {Motes(kWhiteHot, 0.5f).Stream(4.f).Within(0.5f).Thrown(0.f, 0.3f).Spinning({20.f, 60.f}).Attached()});
}

Template Charge() {
    // The arcs need no `Attached`, as they stay with the effect from the start.
    return Upright("Charge", {Halo(palette::kEnergy.WithAlpha(0.35f), 3.f).Stream(8.f).Attached(),
                              Embers(palette::kEnergy, 0.06f)
                                  .Stream(40.f)
                                  .Within(1.f)
                                  .Thrown({0.f, 10.f}, {2.f, 4.f})
                                  .Lifted(4.f)
                                  .Stretched(0.12f)
                                  .Attached(),
                              Arcs(palette::kEnergy, 1.2f).Stream(16.f).Within(0.7f)});
}

Template SprintWind() {
    // A spread of 180 degrees from the forward axis throws everything backwards. `Lifted(0.f)`
    // takes away the embers' usual fall so that the streaks fly level, and `Slowed(0.f)` lets the
    // rings keep their speed.
    return Aimed("SprintWind",
                 {Embers(palette::kEnergy.WithAlpha(0.7f), 0.05f)
                      .Stream(45.f)
                      .Within(0.8f)
                      .Thrown(180.f, {7.f, 11.f})
                      .Lifted(0.f)
                      .Stretched(0.12f)
                      .Lasting({0.15f, 0.3f})
                      .Attached(),
                  Wave(palette::kEnergy.WithAlpha(0.3f), 2.8f).Stream(5.f).Thrown(180.f, 4.f).Slowed(0.f).Attached()});
}

Template Electricity() {
    return Upright("Electricity", {Arcs(palette::kEnergy, 0.7f).Stream(35.f).Within(0.2f),
                                   Embers(palette::kEnergy, 0.03f).Stream(14.f).Thrown(kEveryWay, {1.5f, 3.f}),
                                   Halo(palette::kEnergy.WithAlpha(0.5f), 0.8f).Stream(10.f).Attached()});
}

Template WaterSwirl() {
    return Upright("WaterSwirl",
                   {Wave(palette::kPowderBlue, 2.6f).Stream(5.f).Thrown(0.f, 1.f).Slowed(0.f).Lasting(0.8f).Attached(),
                    Drops(kFoam, 0.12f).Stream(60.f).Within(0.4f).Thrown({30.f, 70.f}, {2.f, 4.f})});
}

Template DarkMagic() {
    return Upright(
        "DarkMagic",
        {Billows(palette::kPlum.Shaded(0.45f), 0.8f).Stream(18.f).Thrown(kEveryWay, {0.3f, 1.f}).Lifted(2.f),
         Motes(kViolet, 0.25f).Stream(16.f).Within(0.35f).Lifted(1.f), Halo(kViolet, 0.8f).Stream(10.f).Attached()});
}

Template BeamFlare() {
    return Aimed("BeamFlare",
                 {Embers(kFlameOrange, 0.045f).Stream(40.f).Thrown({20.f, 80.f}, {2.f, 6.f}).Lasting({0.15f, 0.35f}),
                  Flash(palette::kDanger, 0.6f).Stream(30.f).Attached()});
}

}  // namespace content::effects
