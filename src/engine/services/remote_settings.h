#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/host/calendar.h"

namespace engine::services {

/// Numbers that an operator can change without a new build.
class RemoteSettingsService {
public:
    /// Of the request itself.
    enum class Outcome { Completed, Cancelled, Faulted };
    enum class Status { Pending, Failed, Succeeded };
    enum class Failure { None, Throttled, Error };

    /// The times are UTC.
    struct FetchReport {
        Outcome outcome = Outcome::Completed;
        Status status = Status::Pending;
        Failure failure = Failure::None;
        calendar::DateTime fetchedAt;
        calendar::DateTime throttledUntil;
    };

    virtual ~RemoteSettingsService() = default;

    virtual void SetDefault(std::string_view key, double value) = 0;
    /// Always asks anew, and answers at the start of a later frame.
    virtual void Fetch(Delegate<const FetchReport&> done) = 0;
    /// Puts the values of the last successful fetch in force.
    virtual void Activate() = 0;
    /// The value in force, or else the default, or else 0. It always fits an `int`.
    virtual double Number(std::string_view key) const = 0;
};

RemoteSettingsService& RemoteSettings();

}  // namespace engine::services
