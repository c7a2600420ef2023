#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace engine::services {

/// Videos that the player chooses to watch for a reward. Its events come at the start of a later frame.
class RewardedVideo {
public:
    struct Impression {
        std::string platform;  ///< the service's own name
        std::string network;   ///< who served the video
        std::string placement;
        std::string instanceName;
        std::optional<double> revenueUsd;
    };

    virtual ~RewardedVideo() = default;

    /// No video is available before this.
    virtual void Start(std::string_view applicationKey) = 0;
    /// While the video shows, the game takes no input and game time stands still.
    virtual void Show() = 0;

    Event<bool> availabilityChanged;
    Event<const Impression&> impressionMade;
    /// The video was watched to its end, and is gone. One that is closed early raises nothing.
    Event<> rewardGranted;
    /// With the reason.
    Event<std::string_view> showFailed;
};

RewardedVideo& Videos();

}  // namespace engine::services
