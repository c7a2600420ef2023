#pragma once

#include "engine/scene/template.h"

namespace content::traffic {

/// The child of a `Signal` that belongs at the foot of the post.
inline constexpr char kSignalPost[] = "SignalPost";

/// What makes a `Prop::TrafficSignal` work: a `TrafficLight`, its lamps, and a stop box across the incoming lanes.
engine::Template Signal();

}  // namespace content::traffic
