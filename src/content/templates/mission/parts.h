#pragma once

#include "content/art/kit/model.h"
#include "content/sound/sounds.h"
#include "engine/scene/object.h"
#include "engine/ui/artwork.h"

namespace engine {
class MeshRenderer;
}

// What the templates of the missions are put together from.
namespace content::mission {

/// Draws `model()` on the object. The mesh is made once for each `name`, when it is first drawn.
engine::MeshRenderer& AddModel(engine::Object& object, engine::Symbol name, std::function<Model()> model);

/// A ring on the ground, and a column of light over it.
void AddZoneLook(engine::Object& object, float radius, float height);

/// Sounds there whenever the object is switched on.
void AddNoise(engine::Object& object, Sound sound, bool loops = false);

/// `effect` with a sound, for a pool.
engine::Template Noisy(const engine::Template& effect, Sound sound);
/// The same, removing itself once it is over.
engine::Template OneOff(const engine::Template& effect, Sound sound);
/// `effect` in silence, removing itself once it is over.
engine::Template Passing(const engine::Template& effect);

/// Makes `mark` a picture that only the maps show, `metres` across.
void DrawMapIcon(engine::Object& mark, engine::ui::Icon icon, engine::Color color, float metres);
/// Shows the object on the map, `metres` across. The top of the icon points where the object faces.
void AddMapMarker(engine::Object& object, engine::ui::Icon icon, engine::Color color, float metres);
/// The same as a dot.
void AddMapMarker(engine::Object& object, engine::Color color);

}  // namespace content::mission
