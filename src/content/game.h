#pragma once

#include "engine/base/log.h"
#include "engine/host/application.h"

namespace content {

/// Kavo, as the engine runs it.
engine::GameDefinition Game();

/// Whether a line of the log means that something went wrong. The HUD writes one error at every start that does not.
bool IsFailure(engine::log::Level level, std::string_view line);

}  // namespace content
