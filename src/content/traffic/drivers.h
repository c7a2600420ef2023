#pragma once

#include "engine/scene/template.h"

// What drives the cars of the traffic. Both sit on the ground under the front bumper.
namespace content::traffic {

/// A `TrafficDriver`.
engine::Template CivilDriver();
/// An `Autopilot`.
engine::Template PoliceAutopilot();

}  // namespace content::traffic
