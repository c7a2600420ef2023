/*
 * Builds each effect from short noises, tones and clicks, which are shaped one by one and then
 * summed. A part's own `Peak` comes just before the sum, so those numbers are the balance of the
 * mix. The closing `Peak` or `Drive` scales the sum back to 1, however many parts overlap.
 */
#include "content/sound/synth/foley.h"

#include "content/sound/synth/sources.h"

namespace content::synth {

using engine::RandomStream;

Signal Blast(double seconds, double hertz) {
    const Signal fireball =
        Noise(seconds).LowPass(Settle(4500, 260, seconds / 14)).Gain(Curve(1).Wander(0.5, 28)).Struck().Peak(1);
    const Signal rumble = Noise(seconds, 1).LowPass(170).Gain(Curve(1).Wander(0.6, 9, 1)).Swell(0.08).Peak(0.3);
    const Signal embers = Crackle(seconds, Settle(700, 30, seconds / 6)).BandPass(1700).Struck(0.1).Peak(0.25);
    // Only the first three parts are driven. `Drive` returns them at a peak of 1, so the rumble at
    // 0.3 and the embers at 0.25 keep their share and stay undistorted.
    return ((Snap(0.08, 1800, 0.5) + Thump(seconds / 2.5, hertz) + fireball).Drive(4) + rumble + embers)
        .Reverb(1.4, 0.25)
        .Peak(1);
}

Signal Dent(double seconds, double hertz) {
    const Signal panel = Clang(seconds, hertz) + Clang(seconds * 0.6, hertz * 2.37).Peak(0.6);
    // Multiplying makes the slow noise open and close the ringing, so the rattle dies away with
    // the panel.
    const Signal rattle = panel * Noise(seconds).LowPass(260).Peak(2);
    return (Thump(seconds / 2, hertz / 3) + panel.Peak(0.45) + rattle.Peak(0.9) + Snap(0.09, 2100, 0.6).Peak(0.7))
        .Drive(2.2);
}

Signal Shards(double seconds, int seed) {
    const auto shard = [](RandomStream& random) {
        const double hertz = random.Range(2200.f, 6500.f);
        return Clang(random.Range(0.06f, 0.22f), hertz);
    };
    // The count is cut to a whole number: half a second gives 22 shards.
    const Signal tinkle = Scatter(seconds, static_cast<int>(seconds * 45), seed, shard).Gain({1, 0.4, 0.15, 0.05});
    return (Snap(seconds / 2.5, 4500, 0.7) + tinkle.Peak(0.7)).Peak(1);
}

Signal Debris(double seconds, int seed) {
    const auto piece = [](RandomStream& random) { return Clack(random.Range(450.f, 1900.f)); };
    return Scatter(seconds, static_cast<int>(seconds * 11), seed, piece).Gain({1, 0.4, 0.1}).Peak(1);
}

Signal Servo(double seconds, const Curve& hertz) {
    const Signal gears = Saw(seconds, hertz) + Pulse(seconds, hertz * 1.51, 0.2).Gain(0.4) + Noise(seconds).Gain(0.3);
    return gears.BandPass(1500, 1.3).Held(seconds / 6, seconds / 4).Peak(1);
}

Signal Jet(double seconds, const Curve& hertz) {
    const Signal flame = Noise(seconds).BandPass(hertz, 0.7).Gain(Curve(1).Wander(0.45, 60)).Peak(1);
    return (flame + Noise(seconds, 1).LowPass(160).Peak(0.8) + Crackle(seconds, 400).BandPass(hertz * 2).Peak(0.4))
        .Drive(1.6);
}

}  // namespace content::synth
