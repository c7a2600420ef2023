/*
 * Builds recipes of each shape and keeps the one table in which sounds are looked up. The helpers
 * adapt a function that returns one Signal, or one per side, to the common form that gets a take's
 * number and returns Channels. AllRecipes gathers the families' lists on its first call, and
 * RecipeOf searches the result, so a sound is found only if some family lists it.
 */
#include "content/sound/recipe.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace content {

using synth::Channels;
using synth::Signal;

// Takes count from 0 but files from 1: Splash, with a single take, becomes Splash.wav, while take
// 0 of Footstep becomes Footstep1.wav.
std::string Recipe::FileName(int take) const {
    return takes == 1 ? name + ".wav" : fmt::format("{}{}.wav", name, take + 1);
}

Recipe Effect(Sound sound, std::string name, double loudness, std::function<Signal()> make) {
    return {sound, std::move(name), loudness, [make](int) { return Channels{make()}; }};
}

Recipe Varied(Sound sound, std::string name, double loudness, int takes, std::function<Signal(int)> make) {
    return {sound, std::move(name), loudness, [make](int take) { return Channels{make(take)}; }, takes};
}

Recipe Loop(Sound sound, std::string name, double loudness, std::function<Signal()> make) {
    Recipe recipe = Effect(sound, std::move(name), loudness, std::move(make));
    recipe.loops = true;
    return recipe;
}

Recipe Bed(Sound sound, std::string name, double loudness, std::function<Signal(int)> make) {
    const auto bothSides = [make](int) { return Channels{make(0), make(1)}; };
    return {.sound = sound, .name = std::move(name), .loudness = loudness, .make = bothSides, .loops = true};
}

std::span<const Recipe> AllRecipes() {
    // Filled once, on the first call, and not changed afterwards, so that spans of it and the
    // references from RecipeOf stay valid.
    static const std::vector<Recipe> kRecipes = [] {
        std::vector<Recipe> all;
        // The slowest to make come first, so that the bake's threads finish together.
        for (const auto family : {Music, AmbientSounds, VehicleSounds, HitSounds, GunSounds, PowerSounds, VoiceSounds,
                                  BodySounds, InterfaceSounds})
            std::ranges::move(family(), std::back_inserter(all));
        return all;
    }();
    return kRecipes;
}

// If two recipes name the same sound, the one earlier in the table wins.
const Recipe& RecipeOf(Sound sound) {
    const std::span<const Recipe> recipes = AllRecipes();
    const auto found = std::ranges::find(recipes, sound, &Recipe::sound);
    if (found == recipes.end()) throw std::logic_error(fmt::format("Sound {} has no recipe", static_cast<int>(sound)));
    return *found;
}

}  // namespace content
