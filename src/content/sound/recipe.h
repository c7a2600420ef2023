#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/sound/sounds.h"
#include "content/sound/synth/signal.h"

namespace content {

/// How one sound is made. docs/sound.md says how to add one.
struct Recipe {
    Sound sound;
    std::string name;
    double loudness;  ///< in decibels below full scale, as `synth::Loudness` measures it
    std::function<synth::Channels(int take)> make;
    int takes = 1;
    bool loops = false;

    std::string FileName(int take) const;
};

Recipe Effect(Sound sound, std::string name, double loudness, std::function<synth::Signal()> make);
/// `make` gets the take's number, from 0.
Recipe Varied(Sound sound, std::string name, double loudness, int takes, std::function<synth::Signal(int take)> make);
/// `make` must return a signal that is `Looped` or `Wrapped`.
Recipe Loop(Sound sound, std::string name, double loudness, std::function<synth::Signal()> make);
/// A loop in stereo; `make` gets 0 for the left side and 1 for the right.
Recipe Bed(Sound sound, std::string name, double loudness, std::function<synth::Signal(int side)> make);

// One for each file in recipes/.
std::vector<Recipe> InterfaceSounds();
std::vector<Recipe> BodySounds();
std::vector<Recipe> HitSounds();
std::vector<Recipe> GunSounds();
std::vector<Recipe> PowerSounds();
std::vector<Recipe> VehicleSounds();
std::vector<Recipe> VoiceSounds();
std::vector<Recipe> AmbientSounds();
std::vector<Recipe> Music();

std::span<const Recipe> AllRecipes();
/// Throws if the sound has none.
const Recipe& RecipeOf(Sound sound);

}  // namespace content
