#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the tracker sends. The names of the members and of the enumerations' members go out as they are written here.
namespace Analytics {

/// A member of a record, as text.
struct Property {
    std::string_view name;
    /// Nothing for a text that was never set.
    std::optional<std::string_view> text;
};

enum class Answer { NONE, _yes, _no };

/// How a request for an ad ended.
struct Feature_AD_STATUS {
    enum class EventName { ad_status };
    enum class Action { NONE, _ads_reward, _force_ads, _ };
    enum class Result { NONE, _fail, _succeed };

    std::vector<Property> Properties() const;

    EventName eventName{};
    Action action_name{};
    std::optional<std::string> status_Ad_position;
    Result status_result{};
    Answer status_internet{};
};

/// A mission has begun or ended.
struct Feature_LEVEL_STATUS {
    enum class EventName { level_status };
    enum class Action { NONE, _start, _finish };

    std::vector<Property> Properties() const;

    EventName eventName{};
    Action action_name{};
    Answer use_help{};
    std::optional<std::string> level;
};

enum class USER_PROPERTIES_TYPE { unlock_level, time_play };

struct USER_PROPERTIES {
    USER_PROPERTIES_TYPE user_properties{};
    std::string value;
};

}  // namespace Analytics
