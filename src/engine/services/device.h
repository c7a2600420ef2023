#pragma once

#include <string>
#include <string_view>

namespace engine::services {

/// The small things that a phone's system does for an application.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    /// A short message over everything else. It replaces the one that shows.
    virtual void ShowToast(std::string_view text) = 0;
    virtual bool IsOnline() const = 0;
    /// In the player's browser. An empty address opens nothing; any but an http or https one is refused with a warning.
    virtual void OpenLink(std::string_view address) = 0;
    /// Random, and the same for as long as the profile folder lives.
    virtual std::string InstallId() = 0;
};

DeviceService& Device();

}  // namespace engine::services
