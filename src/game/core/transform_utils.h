#pragma once

#include "engine/scene/object.h"

namespace KavoGame::GlobalComponent::Utils {

/// Gives `subject` the local pose of `ethalon`, and so on down both trees. A child is matched by its name, and first
/// looked for at the same index; one without a namesake is left alone.
void CopyTransforms(const engine::Object& ethalon, engine::Object& subject);

/// Makes `part` a child of `holder`, at its origin and turned as it is.
void Mount(engine::Object& part, engine::Object& holder);

/// Turns it about its own forward axis to that many degrees, keeping pitch and heading.
void SetRoll(engine::Object& object, float degrees);

}  // namespace KavoGame::GlobalComponent::Utils
