#pragma once

#include <vector>

#include "engine/input/desktop_axes.h"

// How the application drives the parts of input.
namespace engine::detail {

void DefineDesktopAxes(const std::vector<DesktopAxis>& axes);
/// Reads the devices for a new frame, and brings the axes, the bindings and the cursor in line with them.
void UpdateInput();

void UpdateDesktopAxes();
/// `looking` says whether the mouse is wanted for looking around.
void UpdateCursor(bool looking);

/// What keys and mouse add to a virtual axis until `ClearAddedAxes`. `steady` is a key's part, `motion` the mouse's.
void AddToVirtualAxis(Symbol name, float steady, float motion);
void ClearAddedAxes();

}  // namespace engine::detail
