#pragma once

namespace game {

/// How an offer of a reward ended. Only `Finished` is a success.
enum class RewardResult { Failed, Skipped, Finished };

}  // namespace game
