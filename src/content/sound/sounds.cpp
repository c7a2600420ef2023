/*
 * Turns a sound into its baked clips. The recipe supplies the name, the number of takes and the
 * file names, and the list of clips is cached under the recipe's name, so names must be unique.
 */
#include "content/sound/sounds.h"

#include "content/sound/recipe.h"
#include "engine/storage/files.h"

namespace content {

using namespace engine;

const std::vector<Asset<SoundClip>>& Takes(Sound sound) {
    const Recipe& recipe = RecipeOf(sound);
    return Cached(Symbol{recipe.name}, [&] {
        const std::filesystem::path folder = files::DataFolder() / "baked" / "sound";
        std::vector<Asset<SoundClip>> takes;
        for (int take = 0; take < recipe.takes; ++take)
            takes.push_back(SoundClip::FromFile(recipe.name, folder / recipe.FileName(take)));
        return takes;
    });
}

Asset<SoundClip> ClipOf(Sound sound) {
    // Relies on every recipe having at least one take, since `front` of an empty list is
    // undefined.
    return Takes(sound).front();
}

}  // namespace content
