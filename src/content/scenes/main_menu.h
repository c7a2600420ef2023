#pragma once

namespace content {

/// The mission mode's front page.
void BuildMainMenu();

}  // namespace content
