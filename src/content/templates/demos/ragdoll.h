#pragma once

#include "engine/scene/template.h"

namespace content::demos {

/// A guard with a `RagdollDemo`, and a ragdoll that gets up from its back and from its chest.
engine::Template StuntMan();

}  // namespace content::demos
