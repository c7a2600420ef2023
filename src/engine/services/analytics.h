#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/event.h"

namespace engine::services {

/// Takes note of how the game is used.
class AnalyticsService {
public:
    enum class Status { Available, Unavailable };

    struct Parameter {
        std::string name;
        std::variant<std::string, int> value;
    };

    virtual ~AnalyticsService() = default;

    /// Answers at the start of a later frame. Events are taken whatever the answer, and before it.
    virtual void CheckDependencies(Delegate<Status> done) = 0;
    virtual void SetUserId(std::string id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {}) = 0;
};

constexpr std::string_view ToText(AnalyticsService::Status status) {
    return status == AnalyticsService::Status::Available ? "Available" : "Unavailable";
}

AnalyticsService& Analytics();

}  // namespace engine::services
