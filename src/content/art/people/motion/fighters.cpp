/*
 * Makes the fighters' clips in three ways: loops sampled over a phase, the steps of kStomp with or
 * without swinging fists, and keyed moves through a few stances. Looming starts its cycle in
 * Hulking at breath 0, which is also where Smash begins and ends, so one can pass into the other
 * without a jump.
 */
#include "content/art/people/motion/fighters.h"

#include "content/art/people/motion/ground.h"
#include "content/art/people/motion/melee.h"

namespace content::people {

using namespace engine;

namespace {

constexpr Vec3 kElbowOut{1.f, 0.1f, -0.3f};

/// A fist that goes out wide and comes in to the middle once a cycle, farthest ahead at phase 0.
Reach Roundhouse(float side, float phase) {
    // Squaring keeps the fist near the body for longer than it is out. At phase 0 `out` is 1 and
    // the hand is 0.04 to the side and 0.95 ahead; at phase 0.5 it is 0 and the hand is 0.42 to
    // the side and 0.1 ahead.
    const float out = Square(0.5f + 0.5f * Crest(phase));
    return {{side * (0.42f - 0.38f * out - 0.14f * Wave(phase)), 1.2f + 0.14f * out, 0.1f + 0.85f * out}, kElbowOut};
}

Stance Hulking(float breath) {
    return Ready()
        .Shifted(kDown * (0.04f + 0.015f * breath))
        .Torso(14.f + 3.f * breath, -14.f)
        .Both(Swing{14.f, 42.f + 4.f * breath, 28.f, 12.f});
}

}  // namespace

Clip Sparring() {
    return Cycle("Sparring", 0.7f, [](float phase) {
        const float dip = 0.015f + 0.015f * Wave(phase);
        return OnGuard(MeleeGrip::Fists, Ready().Shifted(kDown * dip), dip);
    });
}

Clip Flinch() {
    const Stance rocked =
        Guard().Shifted({0.f, -0.03f, -0.13f}).Torso(-22.f, 14.f, 6.f).Head(-28.f, 18.f).Both(Swing{34.f, 70.f, 34.f});
    return Animate("Flinch", {{0.f, Guard()}, {0.08f, rocked, Ease::OutQuad}, {0.4f, Guard()}});
}

Clip Stomp() {
    return kStomp.Animated("Stomp");
}

Clip Flail() {
    // The right fist is farthest ahead at phase 0.25 and the left at 0.75, just when the chest is
    // turned farthest, 26 degrees one way and then the other.
    return kStomp.Animated("Flail", [](const Stance& legs, float phase) {
        return legs.Torso(12.f, -26.f * Wave(phase))
            .Right(Roundhouse(1.f, phase - 0.25f))
            .Left(Roundhouse(-1.f, phase - 0.75f));
    });
}

Clip Looming() {
    return Cycle("Looming", 1.6f, [](float phase) { return Hulking(Wave(phase)); });
}

Clip Smash() {
    const Stance rest = Hulking(0.f);
    const Stance raised =
        rest.Hips(0.f, -0.03f, -0.08f).Pelvis(-4.f, 10.f).Torso(-18.f, -10.f).Head(-14.f).Both(Swing{165.f, 45.f, 8.f});
    const Stance down = rest.Hips(0.f, -0.42f, 0.06f)
                            .Pelvis(38.f, 10.f)
                            .Torso(40.f, -10.f)
                            .Head(24.f)
                            .Both(Reach{kSmashPoint + Vec3{0.1f, 0.12f, 0.f}, kElbowOut});
    // With the impact at 1.05 the fists are up at 0.75, the chest leans back a little more until
    // 0.91, and the blow falls in 0.14 seconds. The keys move with kSmashImpact, which must stay
    // above 0.3 and more than 0.25 below kSmashSeconds to keep them in order.
    return Animate("Smash", {{0.f, rest},
                             {kSmashImpact - 0.3f, raised, Ease::OutQuad},
                             {kSmashImpact - 0.14f, raised.Torso(-24.f, -10.f)},
                             {kSmashImpact, down, Ease::InQuad},
                             {kSmashImpact + 0.25f, down.Shifted(kDown * 0.02f)},
                             {kSmashSeconds, rest}});
}

}  // namespace content::people
