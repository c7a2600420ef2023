/*
 * Holds the vocabulary that the effects are written in: base layers with sensible defaults, calls
 * that adjust them, and Upright and Aimed, which turn a list of layers into a template. The
 * adjusting calls change the layer in place and return a reference to it, so a chain on a
 * temporary must be copied into a Layer before the statement ends. They overwrite rather than add,
 * so the last call for a value wins. In the keys, the first number is the share of life that has
 * passed and the third the share of the full size.
 */
#include "content/art/effects/layers.h"

#include "engine/scene/object.h"

namespace content::effects {

using namespace engine;

namespace {

constexpr float kGravity = 9.81f;
/// What leans every column of smoke the same way.
constexpr Vec3 kBreeze{0.35f, 0.f, 0.2f};

// The given size is the largest, not the average: UpTo(2, 0.7) gives sizes from 1.4 to 2.
Between UpTo(float size, float smallestShare = 0.6f) {
    return {size * smallestShare, size};
}

// The recipe owns its layers and only reads them, so it can be built on many objects. Aim and
// layer number are written to each new emitter's style, so whatever a layer held there before is
// replaced.
Template Stacked(std::string name, Vec3 aim, std::vector<Layer> layers) {
    return {std::move(name), [aim, layers = std::move(layers)](Object& root) {
                int count = 0;
                for (const Layer& layer : layers) {
                    ParticleStyle& style = root.Add<ParticleEmitter>(layer.style, ParticleMaterial()).style;
                    style.aim = aim;
                    // Numbers follow the order of the list, starting at 0, so reordering the
                    // layers of an effect changes them.
                    style.layer = count++;
                }
            }};
}

}  // namespace

Layer& Layer::Burst(int count) {
    style.burst = count;
    return *this;
}

Layer& Layer::After(float seconds) {
    style.delay = seconds;
    return *this;
}

Layer& Layer::Lasting(Between seconds) {
    style.life = seconds;
    return *this;
}

Layer& Layer::Within(float radius) {
    style.radius = radius;
    return *this;
}

// Only this call sets onDisc. A later Within changes the radius but leaves the disc in place.
Layer& Layer::Across(float radius) {
    style.onDisc = true;
    return Within(radius);
}

Layer& Layer::Slowed(float drag) {
    style.drag = drag;
    return *this;
}

// Only the vertical part is replaced, so sideways breeze stays. Any gravity in the base layer goes
// too: Lifted(0) lets Embers fly straight, and a negative value pulls down.
Layer& Layer::Lifted(float lift) {
    style.acceleration.y = lift;
    return *this;
}

Layer& Layer::Attached() {
    style.attached = true;
    return *this;
}

// Only the picture changes. Keys, life and facing stay those of the base layer, so a flame made
// from Flash still needs Stretched to point along its path.
Layer& Layer::Showing(Shape shape) {
    style.picture = PictureOf(shape);
    return *this;
}

Layer& Layer::Spinning(Between degreesPerSecond) {
    style.spin = degreesPerSecond;
    return *this;
}

// Anything but kInfinity makes a stream that ends. This also sets loops, so a finite Stream after
// a Trail would switch off the looping that Trail asked for.
Layer& Layer::Stream(float perSecond, float seconds) {
    style.rate = perSecond;
    style.loops = seconds == kInfinity;
    style.duration = seconds;
    return *this;
}

// Adds to a stream instead of replacing it, since rate and duration are left alone. Call it after
// Stream, which sets loops itself.
Layer& Layer::Trail(float perMetre) {
    style.perMetre = perMetre;
    style.loops = true;
    return *this;
}

Layer& Layer::Thrown(Between spread, Between speed) {
    style.spread = spread;
    style.speed = speed;
    return *this;
}

// This also changes the facing, so on a Wave the ring would no longer lie across the aim.
Layer& Layer::Stretched(float seconds) {
    style.facing = Facing::Motion;
    style.stretch = seconds;
    return *this;
}

// Smoke, dust and spray. Puffs start clear and small, so they do not pop into view, and swell as
// they fade. The middle key scales the caller's alpha instead of fixing it: a colour at 0.3 falls
// to 0.21 there.
Layer Billows(Color color, float size) {
    return {{.life = {0.8f, 1.3f},
             .size = UpTo(size, 0.7f),
             .spin = {8.f, 35.f},
             .acceleration = kBreeze + kUp * 0.6f,
             .drag = 3.f,
             .picture = PictureOf(Shape::Puff),
             .keys = {{0.f, color.WithAlpha(0.f), 0.25f},
                      {0.07f, color, 0.42f},
                      {0.45f, color.WithAlpha(color.a * 0.7f), 0.78f},
                      {1.f, color.Shaded(1.15f).WithAlpha(0.f), 1.f}},
             .shadeVariation = 0.14f}};
}

// Each puff cools from white through yellow, orange and red to clear soot, so a fireball ends as a
// trace of smoke without a second layer.
Layer Blaze(float size) {
    return {{.life = {0.4f, 1.f},
             .size = UpTo(size),
             .spin = {20.f, 70.f},
             .acceleration = kUp * 5.f,
             .drag = 5.f,
             .picture = PictureOf(Shape::Puff),
             .keys = {{0.f, kWhiteHot, 0.35f, 0.5f},
                      {0.15f, kFlameYellow, 0.8f, 0.25f},
                      {0.4f, kFlameOrange, 0.95f, 0.1f},
                      {0.65f, kEmberRed.WithAlpha(0.85f), 1.f},
                      {1.f, kSoot.WithAlpha(0.f), 0.9f}}}};
}

// Speed and lift grow with size, which keeps the proportions: size 1.4 rises at 0.98 to 1.82 with
// an acceleration of 4.2. Thrown and Lifted replace these with fixed values.
Layer Flames(float size) {
    return {{.spread = {0.f, 14.f},
             .speed = {size * 0.7f, size * 1.3f},
             .life = {0.4f, 0.7f},
             .size = UpTo(size),
             .acceleration = kUp * size * 3.f,
             .facing = Facing::Motion,
             .stretch = 0.12f,
             .picture = PictureOf(Shape::Flame),
             .keys = {{0.f, kFlameYellow.WithAlpha(0.f), 0.6f, 0.6f},
                      {0.15f, kFlameYellow, 1.f, 0.45f},
                      {0.5f, kFlameOrange, 0.85f, 0.2f},
                      {0.8f, kEmberRed.WithAlpha(0.8f), 0.5f, 0.1f},
                      {1.f, kEmberRed.WithAlpha(0.f), 0.2f}}}};
}

// Brings a burst of one. A layer that should only stream has to clear it with Burst(0), as Arcs
// does.
Layer Flash(Color color, float size) {
    return {{.burst = 1,
             .life = 0.09f,
             .size = UpTo(size, 0.85f),
             .spin = 1.f,
             .picture = PictureOf(Shape::Flash),
             .keys = {{0.f, Lerp(color, kWhite, 0.6f), 0.75f, 0.3f},
                      {0.4f, color, 1.f, 0.3f},
                      {1.f, color.WithAlpha(0.f), 0.8f, 0.6f}}}};
}

// Sets neither burst nor stream, so the caller must choose one. The size is fixed, so that
// overlapping glows match and a steady light does not pulse in width.
Layer Halo(Color color, float size) {
    return {{.life = 0.3f,
             .size = size,
             .picture = PictureOf(Shape::Glow),
             .keys = {{0.f, color.WithAlpha(color.a * 0.5f), 0.7f, 0.7f},
                      {0.2f, color, 1.f, 0.7f},
                      {1.f, color.WithAlpha(0.f), 1.f, 0.7f}}}};
}

Layer Embers(Color color, float size) {
    return {{.life = {0.25f, 0.6f},
             .size = UpTo(size),
             .acceleration = kDown * kGravity,
             .drag = 1.5f,
             .facing = Facing::Motion,
             .stretch = 0.05f,
             .picture = PictureOf(Shape::Streak),
             .keys = {{0.f, Lerp(color, kWhite, 0.7f), 1.f, 0.4f},
                      {0.5f, color, 1.f, 0.3f},
                      {1.f, color.WithAlpha(0.f), 0.5f, 0.3f}}}};
}

// The colour never turns clear; a mote appears and vanishes by growing from nothing and shrinking
// back.
Layer Motes(Color color, float size) {
    return {{.life = {0.5f, 0.9f},
             .size = UpTo(size, 0.5f),
             .picture = PictureOf(Shape::Star),
             .keys = {{0.f, color, 0.f, 0.3f},
                      {0.2f, Lerp(color, kWhite, 0.5f), 1.f, 0.3f},
                      {0.65f, color, 0.75f, 0.2f},
                      {1.f, color, 0.f, 0.2f}}}};
}

// Solid pieces should not turn transparent, so they keep their full size for 80% of their life and
// then shrink away. They fall 1.4 times as fast as gravity alone would have it.
Layer Chips(Color color, float size) {
    return {{.life = {0.6f, 1.1f},
             .size = UpTo(size, 0.4f),
             .spin = {200.f, 700.f},
             .acceleration = kDown * kGravity * 1.4f,
             .drag = 0.5f,
             .picture = PictureOf(Shape::Chip),
             .keys = {{0.8f, color, 1.f}, {1.f, color, 0.f}},
             .shadeVariation = 0.35f}};
}

Layer Drops(Color color, float size) {
    return {{.life = {0.35f, 0.7f},
             .size = UpTo(size, 0.4f),
             .acceleration = kDown * kGravity,
             .drag = 0.8f,
             .facing = Facing::Motion,
             .stretch = 0.025f,
             .picture = PictureOf(Shape::Drop),
             .keys = {{0.5f, color, 1.f}, {1.f, color.WithAlpha(0.f), 0.5f}},
             .shadeVariation = 0.1f}};
}

// Clearing the burst of Flash means that this shows nothing until the caller adds a Stream.
Layer Arcs(Color color, float size) {
    return Flash(color, size).Showing(Shape::Bolt).Burst(0).Lasting({0.08f, 0.16f}).Attached();
}

// One ring that reaches its full size just as it turns clear, so size is the final width. Facing
// the aim, it lies flat under Upright and stands across the path under Aimed.
Layer Wave(Color color, float size) {
    // It drifts off the surface that it starts on, so that the two do not flicker.
    return {{.burst = 1,
             .speed = 1.f,
             .life = 0.4f,
             .size = size,
             .drag = 8.f,
             .facing = Facing::Aim,
             .picture = PictureOf(Shape::Ring),
             .keys = {{0.f, color.WithAlpha(0.f), 0.f, 0.4f},
                      {0.1f, color, 0.3f, 0.4f},
                      {0.45f, color.WithAlpha(color.a * 0.8f), 0.75f, 0.4f},
                      {1.f, color.WithAlpha(0.f), 1.f, 0.4f}}}};
}

// Throws around the up axis, so a spread near 0 rises and one near 90 runs along the ground.
Template Upright(std::string name, std::vector<Layer> layers) {
    return Stacked(std::move(name), kUp, std::move(layers));
}

// The same stack around the forward axis, so the object has to be turned to face the way the
// effect should go.
Template Aimed(std::string name, std::vector<Layer> layers) {
    return Stacked(std::move(name), kForward, std::move(layers));
}

}  // namespace content::effects
