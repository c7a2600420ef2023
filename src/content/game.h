#pragma once

#include "engine/host/application.h"

namespace content {

/// Kavo, as the engine runs it.
engine::GameDefinition Game();

}  // namespace content
