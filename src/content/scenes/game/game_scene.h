#pragma once

namespace content {

/// The open city, with its traffic, quests and shops.
void BuildGame();

}  // namespace content
