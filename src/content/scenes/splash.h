#pragma once

namespace content {

/// The first scene: the start-up, behind the logo, and after a few seconds the main menu.
void BuildSplash();

/// The start-up alone: the save record, ads and analytics, which last for the whole run.
void BuildStartUp();

}  // namespace content
