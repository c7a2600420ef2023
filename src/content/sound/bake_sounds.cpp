#include "content/sound/bake_sounds.h"

#include <atomic>
#include <future>
#include <thread>

#include "content/sound/recipe.h"
#include "content/sound/synth/mastering.h"
#include "engine/audio/wav.h"
#include "engine/storage/files.h"

namespace content {
namespace {

using namespace engine;

/// Short sounds are mostly attack, which the compact form would blunt, and they take little room anyway.
constexpr float kLongestExactSeconds = 0.8f;
/// A piece of music takes about 100 MB while it is made.
constexpr unsigned kMostThreads = 8;

void Bake(const Recipe& recipe, const std::filesystem::path& folder) {
    for (int take = 0; take < recipe.takes; ++take) {
        const Waveform waveform = synth::Master(recipe.make(take), recipe.loudness, recipe.loops);
        const auto packing = waveform.Seconds() <= kLongestExactSeconds ? wav::Packing::Exact : wav::Packing::Compact;
        const std::filesystem::path file = folder / recipe.FileName(take);
        if (!files::Write(file, wav::Encode(waveform, packing)))
            throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace

void BakeSounds(const std::filesystem::path& folder) {
    const std::span<const Recipe> recipes = AllRecipes();
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index; (index = next++) < recipes.size();) Bake(recipes[index], folder);
    };

    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace content
