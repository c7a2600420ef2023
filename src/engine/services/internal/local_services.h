#pragma once

#include <functional>

// What the local services share.
namespace engine::detail {

/// Gives the answers that are due, and carries on the video. Once a frame, before time moves on.
void UpdateServices();
void UpdateLocalVideo();

/// Calls `answer` in the next `UpdateServices`. An exception from it is logged.
void AnswerLater(std::function<void()> answer);

}  // namespace engine::detail
